/*
 * Shapes text into glyphs and rasterises single glyphs, with raqm and FreeType. ShapeLine splits a
 * line into runs by the font file that has each character and returns positions in ems, and
 * RasterizeGlyph later draws a glyph at a real pixel size. A GlyphId links the two by its index
 * into FontFiles. Both share the same open faces, whose size is reset before each use.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <raqm.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/files.h"
#include "engine/base/utf8.h"

namespace Engine {
namespace {

// The three typefaces in their order, then the fallbacks in the order they are tried.
constexpr std::array FontFiles{
    "Inter-Regular.otf",        "Inter-SemiBold.otf",          "MaterialIcons-Regular.ttf",
    "NotoSans-Regular.ttf",     "NotoSansArabic-Regular.ttf",  "NotoSansHebrew-Regular.ttf",
    "NotoSansMath-Regular.ttf", "NotoSansSymbols-Regular.ttf", "NotoSansSymbols2-Regular.ttf"};
// Must equal the number of typefaces, since a Typeface is cast straight to an index into
// FontFiles.
constexpr std::uint16_t FirstFallback = 3;
constexpr int ShapingPixelsPerEm = 256;
constexpr float SubpixelsPerPixel = 64;  // FreeType counts in 26.6 fixed point

// The font files, each opened when first needed.
class FontLibrary {
public:
    FontLibrary() {
        if (FT_Init_FreeType(&library_)) throw std::runtime_error("Cannot start FreeType");
    }
    // This closes the faces opened from the library too.
    ~FontLibrary() { FT_Done_FreeType(library_); }

    FT_Face Face(std::uint16_t file) {
        if (!faces_[file]) {
            const auto path = ResourcePath(std::string("fonts/") + FontFiles[file]);
            if (FT_New_Face(library_, path.c_str(), 0, &faces_[file]))
                throw std::runtime_error("Cannot read the font " + path.string());
        }
        return faces_[file];
    }

    // The size is state of the shared face, so ask again before each use; another caller may have
    // changed it. At 72 dots per inch a point is one pixel.
    FT_Face SizedFace(std::uint16_t file, float pixelsPerEm) {
        FT_Face face = Face(file);
        FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * SubpixelsPerPixel), 72, 72);
        return face;
    }

    std::uint16_t FileOf(FT_Face face) const {
        // The face must have come from Face; for an unknown one the result would be past the last
        // file.
        return static_cast<std::uint16_t>(std::find(faces_.begin(), faces_.end(), face) - faces_.begin());
    }

private:
    FT_Library library_ = nullptr;
    std::array<FT_Face, FontFiles.size()> faces_{};
};

FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
}

std::uint16_t FileWith(char32_t character, Typeface typeface) {
    const auto preferred = static_cast<std::uint16_t>(typeface);
    // Index 0 means that the font lacks the character. If the fallbacks lack it too, the preferred
    // face is returned and draws its missing-glyph sign. Such a character makes every fallback
    // file open.
    if (FT_Get_Char_Index(Fonts().Face(preferred), character)) return preferred;
    for (std::uint16_t file = FirstFallback; file < FontFiles.size(); ++file)
        if (FT_Get_Char_Index(Fonts().Face(file), character)) return file;
    return preferred;
}

void AssignFaces(raqm_t* shaper, std::u32string_view line, Typeface typeface) {
    // `end` equals `start` here and the first character always matches its own file, so each run
    // takes at least one character. Two Latin letters and an Arabic one give the runs 0 to 2 and 2
    // to 3.
    for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
        const std::uint16_t file = FileWith(line[start], typeface);
        while (end < line.size() && FileWith(line[end], typeface) == file) ++end;
        raqm_set_freetype_face_range(shaper, Fonts().SizedFace(file, ShapingPixelsPerEm), start, end - start);
    }
}

}  // namespace

std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, Typeface typeface) {
    if (line.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    AssignFaces(shaper.get(), line, typeface);
    // Hinted advances would fit only the shaping size, whereas these are scaled to all sizes.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    if (!raqm_layout(shaper.get())) throw std::runtime_error("Cannot shape the text " + EncodeUtf8(line));

    std::size_t count = 0;
    // The glyphs belong to the shaper and are valid only while it lives.
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    // 256 pixels of 64 units make 16384 units an em, so an advance of 8192 becomes 0.5. The
    // vertical offset changes sign because FreeType's y points up.
    constexpr float Em = ShapingPixelsPerEm * SubpixelsPerPixel;
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    for (const raqm_glyph_t* glyph = glyphs; glyph != glyphs + count; ++glyph)
        shaped.push_back({{Fonts().FileOf(glyph->ftface), static_cast<std::uint16_t>(glyph->index)},
                          glyph->cluster,
                          glyph->x_advance / Em,
                          {glyph->x_offset / Em, -glyph->y_offset / Em}});
    return shaped;
}

GlyphId IconGlyph(std::string_view name) {
    // The icon font joins the letters of each name into one ligature.
    const auto glyphs = ShapeLine(DecodeUtf8(name), Typeface::Icons);
    // An unknown name stays several glyphs. A single letter would pass that test without being an
    // icon, hence the minimum length.
    if (glyphs.size() != 1 || name.size() < 2) throw std::invalid_argument("No icon is named " + std::string(name));
    return glyphs.front().id;
}

GlyphPicture RasterizeGlyph(GlyphId glyph, float pixelsPerEm, float shift) {
    FT_Face face = Fonts().SizedFace(glyph.file, pixelsPerEm);
    // Light hinting lines letters up with the pixel rows and leaves their widths alone; it would bend icons.
    const bool isIcon = glyph.file == static_cast<std::uint16_t>(Typeface::Icons);
    // Embedded bitmaps are refused because the shift below needs an outline. A failure gives the
    // same empty picture as a blank glyph.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | (isIcon ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT)))
        return {};
    FT_GlyphSlot slot = face->glyph;
    // Must come before rendering, which turns the outline into pixels. A shift of a third of a
    // pixel is 21 of 64 units.
    FT_Outline_Translate(&slot->outline, std::lround(shift * SubpixelsPerPixel), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

    GlyphPicture picture{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                         -slot->bitmap_top};
    if (picture.width == 0) return {};
    for (int row = 0; row < picture.height; ++row) {
        // FreeType's rows may be padded; `coverage` is packed without gaps.
        const std::uint8_t* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + picture.width);
    }
    return picture;
}

}  // namespace Engine

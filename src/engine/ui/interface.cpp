/*
 * Takes the interface through a frame: input, layout, then drawing. Touches are routed before
 * keys, so a change of focus they cause already decides where the keys go.
 */
#include "engine/ui/interface.h"

#include "engine/render/batcher.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/view.h"

namespace Engine {
namespace {

ShownVisitor Drawing(Painter& painter, void (Element::*draw)(Painter&)) {
    return [&painter, draw](const Shown& shown) {
        for (Element* element : shown.rect.Elements()) {
            // Set afresh for each element, because drawing may change it, as the input field does
            // for its caret.
            painter.state = shown.paint;
            Guarded([&] { (element->*draw)(painter); });
        }
    };
}

}  // namespace

Interface::Interface() : touches_(std::make_unique<TouchRouter>()) {}
// Defined here, where the types behind the unique pointers are complete.
Interface::~Interface() = default;

void Interface::HandleInput() {
    Guarded([this] { touches_->Route(Input()); });
    for (const KeyInput& input : Input().keys) {
        // Looked up for each key, since the one before may have ended the focus. Reading it before
        // the key is handled keeps a back that closes the field from also calling GoBack.
        InputField* field = InputField::Focused();
        if (field) field->HandleKey(input);
        if (!field && input.key == Key::Back) GoBack();
    }
}

void Interface::LayOut() {
    for (const Canvas* canvas : Canvas::All()) Guarded([&] { canvas->GetRect().RebuildLayout(); });
}

void Interface::Draw() {
    if (!batcher_) batcher_ = std::make_unique<Batcher>();
    batcher_->Draw(Canvas::PixelsPerUnit(), [](Painter& painter) {
        Guarded([&] { WalkInterface(Drawing(painter, &Element::Draw), Drawing(painter, &Element::DrawOver)); });
    });
}

}  // namespace Engine

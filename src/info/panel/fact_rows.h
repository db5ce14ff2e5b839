#pragma once

#include <optional>

#include "core/globals/text_indexes.h"
#include "core/records/system_records.h"

namespace Zentara {

// One row of the info panel. A row without a value is a section header.
struct FactRow {
    std::string label;
    std::optional<std::string> value;

    bool operator==(const FactRow&) const = default;
};

// The scene's words for the rows.
struct Vocabulary {
    std::vector<std::string> otherStrings;
    std::string planet;

    static Vocabulary OfScene();
    // For the facts, comparison and charts of a star system's bodies.
    static Vocabulary ForBodies();
    const std::string& operator[](int index) const { return otherStrings.at(index); }
};

// Stands after every value.
inline constexpr const char* ValueMargin = "   ";

// Gathers rows whose labels and units are entries of OtherStrings.
class FactList {
public:
    explicit FactList(const Vocabulary& vocabulary) : words(vocabulary) {}

    void Header(int label) { rows.push_back({words[label]}); }
    void Add(int label, const std::string& value) { rows.push_back({words[label], value + ValueMargin}); }
    // No row for a value that is `unknown`.
    void Number(int label, float value, const std::string& suffix = "", float unknown = 0);
    // The two last rows of an orbit; each only when it is known.
    void PeriodAndEccentricity(float periodDays, float eccentricity);
    void Catalogues(const RecordList<CatalogInfo>& designations);
    // A header and two rows, unless the record has no hour of right ascension.
    template <class Record>
    void Astrometry(const Record& r) {
        if (r.RAJ2000_h != 0)
            AddCoordinates(r.RAJ2000_h, r.RAJ2000_m, r.RAJ2000_s, r.DEJ2000_d, r.DEJ2000_m, r.DEJ2000_s);
    }
    // From the distance where there is one.
    void Parallax(float stored, float distancePc);

    // A blank and the entry.
    std::string Unit(int entry) const { return " " + words[entry]; }

    const Vocabulary& words;
    std::vector<FactRow> rows;

private:
    void AddCoordinates(int hours, int minutes, float seconds, int degrees, int arcMinutes, float arcSeconds);
};

// "Sirius. HD 123".
std::string DesignationList(const RecordList<CatalogInfo>& designations);

std::vector<FactRow> ObjectFacts(const ObjectInfo& object, const Vocabulary& words);

}  // namespace Zentara

#include <cstdint>
#include <cstdlib>

#include "core/records/records.h"
#include "engine/store/save_document.h"
#include "engine/store/stored_kinds.h"

namespace Zentara {
namespace {

// Any text may be refused, but only with a StoreError.
template <class T>
void ReadAs(const std::string& text) {
    try {
        SaveReader reader(text);
        StoredKind<T>::Read(reader);
    } catch (const StoreError&) {
    }
}

// Whatever the damage, recovery must leave a file that is sound, and that stays so through a save.
void RecoverAndSave(const std::string& text) {
    const SaveDocument document(text);
    const SaveDocument recovered = document.Salvaged().value_or(document);
    const SaveDocument::NewEntry entry{"string", [&](SaveWriter& writer) { writer.WriteText(text); }};
    const SaveDocument saved(recovered.Rewritten("fuzz", entry).Text());
    if (saved.Salvaged()) std::abort();
    saved.Read("fuzz", entry.tag, [&](SaveReader& reader) {
        if (reader.ReadText() != text) std::abort();
    });
}

}  // namespace
}  // namespace Zentara

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zentara;
    const std::string text(data, data + size);
    RecoverAndSave(text);
    ReadAs<std::shared_ptr<ObjectInfo>>(text);
    ReadAs<RecordList<GalacticObject>>(text);
    return 0;
}

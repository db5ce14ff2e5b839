/*
 * Keeps one table from record type to handler, and frames the values that handlers store.
 * Constructing a handler enters it and destroying it takes it out; lookups take no lock, so
 * handlers must be in place before other threads search. Writing and reading deal with null and
 * the braces here, reading also checks the type tag, and the properties between are left to the
 * handler's WriteObject and ReadObject.
 */
#include "engine/store/record_serializer.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

// Stored files name this as the home of every record type.
constexpr std::string_view RecordModule = "Constructors";

struct HandlerTable {
    std::mutex lock;
    std::unordered_map<std::type_index, const RecordSerializer*> byType;
};

// Built on first use, so that a handler which is itself a static object can enter in any order of
// start-up, and the table outlives it.
HandlerTable& Handlers() {
    static HandlerTable table;
    return table;
}

}  // namespace

RecordSerializer::RecordSerializer(const std::type_info& recordType, std::string_view recordName)
    : recordType_(recordType), tag_(std::string(recordName) + ',' + std::string(RecordModule)) {
    const std::lock_guard guard(Handlers().lock);
    const RecordSerializer*& entered = Handlers().byType[recordType];
    // `priority` is still 0 here, whatever a derived class sets later, and on equal priority the
    // later handler wins.
    if (!entered || entered->priority <= priority) entered = this;
}

RecordSerializer::~RecordSerializer() {
    const std::lock_guard guard(Handlers().lock);
    const auto entered = Handlers().byType.find(recordType_);
    // A handler that was replaced must leave its successor's entry alone. The one that it replaced
    // itself does not come back.
    if (entered != Handlers().byType.end() && entered->second == this) Handlers().byType.erase(entered);
}

const RecordSerializer& RecordSerializer::For(const std::type_info& recordType) {
    const auto entered = Handlers().byType.find(recordType);
    if (entered == Handlers().byType.end())
        throw StoreError(StoreFailure::UnsupportedKind, std::string("No handler can store a ") + recordType.name());
    return *entered->second;
}

const RecordSerializer* RecordSerializer::FindByTag(std::string_view tag) {
    for (const auto& [type, handler] : Handlers().byType) {
        if (handler->tag_ == tag) return handler;
    }
    return nullptr;
}

void RecordSerializer::Write(const AnyRecord& record, SaveWriter& writer) const {
    if (!record) return writer.WriteNull();
    writer.BeginObject();
    WriteObject(record, writer);
    writer.EndObject();
}

AnyRecord RecordSerializer::Read(SaveReader& reader) const {
    if (!BeginRecord(reader)) return {};
    AnyRecord record = ReadObject(reader);
    reader.EndObject();
    return record;
}

// On null or an empty object the record keeps the values it has.
void RecordSerializer::ReadInto(SaveReader& reader, const AnyRecord& record) const {
    if (!BeginRecord(reader)) return;
    ReadObject(reader, record);
    reader.EndObject();
}

// False, with the whole value taken, when it holds no record.
bool RecordSerializer::BeginRecord(SaveReader& reader) const {
    if (reader.ReadNull()) return false;
    reader.BeginObject();
    // An empty object is closed here, because the callers end the object only after true.
    if (reader.AtObjectEnd()) {
        reader.EndObject();
        return false;
    }
    // No record type has a subtype, so the only tag that can stand here is the handler's own.
    if (const auto tag = reader.ReadTypeTag(); tag && *tag != tag_)
        throw StoreError(StoreFailure::InvalidCast, "Found a " + *tag + " in place of a " + tag_);
    // An object without a tag passes as well. The reader now stands inside the braces, before the
    // properties, and the caller must end the object.
    return true;
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/store/save_reader.h"
#include "engine/store/save_writer.h"
#include "engine/store/store_error.h"

namespace Engine {

// A shared record of any type, or none.
class AnyRecord {
public:
    AnyRecord() = default;
    template <class Record>
    AnyRecord(std::shared_ptr<Record> record) : type_(&typeid(Record)), record_(std::move(record)) {}

    explicit operator bool() const { return record_ != nullptr; }

    template <class Record>
    std::shared_ptr<Record> As() const {
        if (record_ && *type_ != typeid(Record))
            throw StoreError(StoreFailure::InvalidCast, "The record is of another type than the one expected");
        return std::static_pointer_cast<Record>(record_);
    }

private:
    const std::type_info* type_ = nullptr;
    std::shared_ptr<void> record_;
};

// Writes and reads the records of one type. Constructing one enters it in the store's table, in place of an earlier
// handler of that type unless that one's priority is above 0.
class RecordSerializer {
public:
    RecordSerializer(const std::type_info& recordType, std::string_view recordName);
    virtual ~RecordSerializer();
    RecordSerializer(const RecordSerializer&) = delete;
    RecordSerializer& operator=(const RecordSerializer&) = delete;

    // Throws an unsupported-kind failure when the type has no handler.
    static const RecordSerializer& For(const std::type_info& recordType);
    static const RecordSerializer* FindByTag(std::string_view tag);

    const std::string& Tag() const { return tag_; }

    // A whole value: the braces, or null. An object without properties reads as no record.
    virtual void Write(const AnyRecord& record, SaveWriter& writer) const;
    virtual AnyRecord Read(SaveReader& reader) const;
    virtual void ReadInto(SaveReader& reader, const AnyRecord& record) const;

    // The properties between the braces.
    virtual void WriteObject(const AnyRecord& record, SaveWriter& writer) const = 0;
    virtual AnyRecord ReadObject(SaveReader& reader) const = 0;
    virtual void ReadObject(SaveReader& reader, const AnyRecord& record) const = 0;

    int priority = 0;

private:
    bool BeginRecord(SaveReader& reader) const;

    const std::type_info& recordType_;
    std::string tag_;
};

}  // namespace Engine

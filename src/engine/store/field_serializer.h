#pragma once

#include <functional>

#include "engine/store/stored_kinds.h"

namespace Engine {

// One stored property of a record: its name, and how its value is written and read.
template <class Record>
struct StoredField {
    using Writing = std::function<void(const Record&, SaveWriter&)>;
    using Reading = std::function<void(Record&, SaveReader&)>;

    StoredField(std::string_view name, Writing write, Reading read) : name(name), write(write), read(read) {}

    template <class T>
    StoredField(std::string_view name, T Record::*member)
        : name(name),
          write([member](const Record& record, SaveWriter& writer) { StoredKind<T>::Write(record.*member, writer); }),
          read([member](Record& record, SaveReader& reader) { record.*member = StoredKind<T>::Read(reader); }) {}

    std::string_view name;
    Writing write;
    Reading read;
};

// In a FieldSerializer's list: the member of this name, stored under its own name.
#define STORED_FIELD(member) StoredField<Record>(#member, &Record::member)

// A handler for which one list of fields drives both writing and reading.
template <class RecordType>
class FieldSerializer : public RecordSerializer {
public:
    using Record = RecordType;

    FieldSerializer(std::string_view recordName, std::vector<StoredField<Record>> fields)
        : RecordSerializer(typeid(Record), recordName), fields_(std::move(fields)) {}

    void WriteObject(const AnyRecord& record, SaveWriter& writer) const override {
        const std::shared_ptr<Record> source = record.As<Record>();
        for (const StoredField<Record>& field : fields_) {
            if (writer.BeginProperty(field.name)) field.write(*source, writer);
        }
    }

    AnyRecord ReadObject(SaveReader& reader) const override {
        AnyRecord record = std::make_shared<Record>();
        ReadObject(reader, record);
        return record;
    }

    void ReadObject(SaveReader& reader, const AnyRecord& record) const override {
        const std::shared_ptr<Record> target = record.As<Record>();
        std::size_t expected = 0;
        while (const auto name = reader.NextProperty()) {
            const std::size_t index = IndexOf(*name, expected);
            if (index == fields_.size()) {
                reader.SkipValue();
                continue;
            }
            fields_[index].read(*target, reader);
            expected = index + 1;
        }
    }

private:
    // Properties nearly always stand in the order of the list, so one comparison usually finds the field.
    std::size_t IndexOf(std::string_view name, std::size_t expected) const {
        if (expected < fields_.size() && fields_[expected].name == name) return expected;
        std::size_t index = 0;
        while (index < fields_.size() && fields_[index].name != name) ++index;
        return index;
    }

    std::vector<StoredField<Record>> fields_;
};

}  // namespace Engine

#pragma once

#include "core/records/small_records.h"
#include "core/replies/reply_members.h"

namespace Zentara {

// The reply of "/StringTranslation". A translation begins with a capital where its English text does.
RecordList<SaveTranslations> ReadTranslationsReply(const Json& reply);

// The reply of "/GoogleLanguages/".
RecordList<GoogleLanguages> ReadLanguagesReply(const Json& reply);

}  // namespace Zentara

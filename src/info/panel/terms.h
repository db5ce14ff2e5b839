#pragma once

#include "core/nomenclators/nomenclator_store.h"

namespace Zentara {

// A term in the current language, by one nomenclator; as a plain function, for the rows of tables.
template <auto& Nomenclator>
std::string Through(const std::string& term) {
    return term.empty() ? term : NomenclatorStore::GetNomenclatorTranslation(Nomenclator, term);
}

}  // namespace Zentara

#pragma once

// The whole data model. The names and the order of the fields are part of the save file's format.
#include "core/records/nomenclator_records.h"
#include "core/records/record_names.h"
#include "core/records/small_records.h"
#include "core/records/structure_records.h"
#include "core/records/system_records.h"

#pragma once

#include "core/globals/common_globals.h"

namespace Zentara {

// The small picture of a kind of star or planet, by its exact name; none when there is no such picture.
// Stars are white, to be tinted: "Billboard4" is the ordinary one.
Sprite NamedBodySprite(std::string_view name);

// Sets BillboardSprites and DefaultSprite.
void SetBillboardSprites(CommonGlobals& globals);

}  // namespace Zentara

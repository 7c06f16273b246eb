// Stand-ins for what other parts of the game provide until their code lands.
// Each block names its future owner by what it does; that owner moves the
// declarations into its own header, deletes the block and points the includes
// there. Nothing here does real work, and nothing here may be relied on
// beyond the values it starts with.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/CarConfig.h"
#include "core/VecMath.h"
#include "physics/neMath.h"

class MeshModel;


#include "core/PendingParts.h"

Texture g_UiTextures[61];

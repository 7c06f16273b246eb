#include "core/PendingParts.h"

int32_t g_AnisotropicOn = 0;
uint8_t g_CompressTextures = 1;
int g_MaxAnisotropy = 0;
float g_PulseSine = 0.0f;

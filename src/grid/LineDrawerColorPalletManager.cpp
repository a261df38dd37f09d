#include "grid/LineDrawerColorPalletManager.h"

constinit engine::Event<const engine::Color&> LineDrawerColorPalletManager::LinewDrawerDidUseColor;

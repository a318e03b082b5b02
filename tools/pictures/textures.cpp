#include "generators.h"
#include "paint_kit.h"
namespace pictures {
bool writeTextures(const QString&) { return true; }
}

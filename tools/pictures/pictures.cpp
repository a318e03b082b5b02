#include "generators.h"
#include "paint_kit.h"
namespace pictures {
bool writePictures(const QString&, const QString&) { return true; }
}

/*
 * Keeps the pointer shape for the process and passes each new one to the installed back end.
 */
#include "rtMousePointer.h"

#include <utility>

namespace rt {
namespace {

int g_shape = vbDefault;

MousePointerBackend& backend()
{
    static MousePointerBackend b;
    return b;
}

}  // namespace

int mousePointer()
{
    return g_shape;
}

void setMousePointer(int shape)
{
    g_shape = shape;
    if (backend())
        backend()(shape);
}

// The new back end is not told the current shape; it first hears of the next one set.
void setMousePointerBackend(MousePointerBackend b)
{
    backend() = std::move(b);
}

}  // namespace rt

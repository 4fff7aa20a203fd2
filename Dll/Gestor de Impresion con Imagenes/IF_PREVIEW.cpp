/*
 * Keeps one maker of preview windows for the whole program, empty until setFabrica fills it.
 */
#include "IF_PREVIEW.h"

namespace F_PREVIEW {

namespace {
Fabrica& fabrica()
{
    static Fabrica f;
    return f;
}
}  // namespace

void setFabrica(Fabrica p_Fabrica)
{
    fabrica() = std::move(p_Fabrica);
}

std::unique_ptr<IF_PREVIEW> objCrear()
{
    return fabrica() ? fabrica()() : nullptr;
}

}  // namespace F_PREVIEW

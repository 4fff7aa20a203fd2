/*
 * Answers 0 to both lookups, process by window and window by process, whatever the argument.
 */
#include "WinApiGetWinHandle.h"

namespace WinApiGetWinHandle {

std::int32_t lngProcesoDeVentana(std::int32_t p_hWnd)
{
    (void)p_hWnd;
    return 0;
}

std::int32_t lngVentanaDeProceso(std::int32_t p_lngIdProceso)
{
    (void)p_lngIdProceso;
    return 0;
}

}  // namespace WinApiGetWinHandle

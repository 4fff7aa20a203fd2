#pragma once
#include <cstdint>

// The window of a started process. The desktop's list of top-level windows is not
// available to this headless library on Linux (and does not exist at all without a
// window system), so no window is ever found: both functions answer 0.
namespace WinApiGetWinHandle {

// The process that owns the window; 0 for a window that is not known.
std::int32_t lngProcesoDeVentana(std::int32_t p_hWnd);
// The first top-level window without a parent owned by the process; 0 for none.
std::int32_t lngVentanaDeProceso(std::int32_t p_lngIdProceso);

}  // namespace WinApiGetWinHandle

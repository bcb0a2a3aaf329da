# 32-bit Windows: see mingw-w64.cmake.
set(kwarvex_mingw_arch i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

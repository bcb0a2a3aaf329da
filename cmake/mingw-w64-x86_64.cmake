# 64-bit Windows: see mingw-w64.cmake.
set(kwarvex_mingw_arch x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

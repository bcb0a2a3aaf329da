# Cross build for Windows with Debian's MinGW-w64 (POSIX threads), linked statically so
# the programs run anywhere, Wine included. Included by mingw-w64-<arch>.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${kwarvex_mingw_arch})
set(CMAKE_C_COMPILER ${kwarvex_mingw_arch}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${kwarvex_mingw_arch}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${kwarvex_mingw_arch}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${kwarvex_mingw_arch}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

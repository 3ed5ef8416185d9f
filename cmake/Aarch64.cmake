# Cross-builds for 64-bit ARM, as phones are, with Debian's cross compiler and the libraries' :arm64 packages, which
# `IRONHOLD_PRESET=aarch64 ./run` installs. Tests and other programs that the build runs go through qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Debian's multiarch layout: headers in /usr/include, libraries in /usr/lib/aarch64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for the :arm64 packages")

# Plain qemu finds the :arm64 loader and libraries where a real arm64 Debian has them. With QEMU_LD_PREFIX set to the
# cross toolchain's own libc, which is of another version, every program that starts a thread hangs.
find_program(IRONHOLD_QEMU qemu-aarch64-static)
if(IRONHOLD_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${IRONHOLD_QEMU})
endif()

# Builds for arm64 with Debian's cross toolchain, against the libraries of the arm64 root that
# `scripts/arm64` makes, and runs what it built, the baker and the tests, under user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-root ABSOLUTE)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_SYSROOT ${root})
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${root})

# Programs that run at build time are this machine's; all that is linked comes from the root.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${root})
set(ENV{PKG_CONFIG_LIBDIR} ${root}/usr/lib/aarch64-linux-gnu/pkgconfig:${root}/usr/share/pkgconfig)
# The root's Java VM: its headers for the library's Java interface, and the VM itself, emulated,
# for the host.
set(jdk ${root}/usr/lib/jvm/java-17-openjdk-arm64)
set(JAVA_INCLUDE_PATH ${jdk}/include CACHE PATH "")
set(JAVA_INCLUDE_PATH2 ${jdk}/include/linux CACHE PATH "")
set(JAVA_AWT_INCLUDE_PATH ${jdk}/include CACHE PATH "")
set(JAVA_JVM_LIBRARY ${jdk}/lib/server/libjvm.so CACHE FILEPATH "")
set(Java_JAVA_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/arm64-java CACHE FILEPATH "")
# Classes are the same on any processor: the jars and their compiler are this machine's.
set(JUNIT_JAR /usr/share/java/junit4.jar CACHE FILEPATH "")

# The web build's libraries are static (scripts/web/make-toolchain.sh builds them for WebAssembly), and their
# CMake packages then export only the "-static" target names: give the game the plain names it links.
foreach(pair "SDL2::SDL2;SDL2::SDL2-static" "SDL2_ttf::SDL2_ttf;SDL2_ttf::SDL2_ttf-static"
        "SDL2_image::SDL2_image;SDL2_image::SDL2_image-static")
  list(GET pair 0 plain)
  list(GET pair 1 static)
  if(NOT TARGET ${plain} AND TARGET ${static})
    add_library(${plain} ALIAS ${static})
  endif()
endforeach()

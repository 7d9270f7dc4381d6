#pragma once
// The one include of the GL API: OpenGL ES 3.0 on the desktop (Mesa), WebGL2 in the browser.
// Only calls that exist in both may be used.
#include <GLES3/gl3.h>

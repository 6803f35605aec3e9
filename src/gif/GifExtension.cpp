/*
 * Reaches the document only through its owning frame.
 */
#include "GifExtension.h"

#include "GifFrame.h"

namespace lw {

GifDocument* GifExtension::document() const
{
    return frame_.document();
}

} // namespace lw

/*
 * Drops one reference, and deletes the object with the last.
 */
#include "Core/Ref.h"

namespace engine {

void RefCounted::release() const noexcept {
    if (--references_ == 0) delete this;
}

}  // namespace engine

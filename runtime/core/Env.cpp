/*
 * Holds one shared Env that scopes swap and restore, so nest them strictly.
 */
#include "runtime/core/Env.h"

namespace rt {

Env& env() {
    static Env current;
    return current;
}

ScopedEnv::ScopedEnv(const Env& services) : previous_(env()) {
    env() = services;
}

ScopedEnv::~ScopedEnv() {
    env() = previous_;
}

}  // namespace rt

/*
 * Keeps one factory per module in a map, so registering a module again replaces its factory.
 */
#include "shell/moduleregistry.h"

#include <map>
#include <utility>

namespace {

// Built on first use, so it is ready even for calls made during static initialisation.
std::map<Modulo, ModuleRegistry::Factory> &factories()
{
    static std::map<Modulo, ModuleRegistry::Factory> f;
    return f;
}

} // namespace

// An empty factory removes the module, so create() can call what it finds.
void ModuleRegistry::registerModule(Modulo modulo, Factory factory)
{
    if (factory)
        factories()[modulo] = std::move(factory);
    else
        factories().erase(modulo);
}

void ModuleRegistry::unregisterModule(Modulo modulo)
{
    factories().erase(modulo);
}

bool ModuleRegistry::isRegistered(Modulo modulo)
{
    return factories().count(modulo) > 0;
}

QWidget *ModuleRegistry::create(Modulo modulo, QWidget *parent)
{
    const auto it = factories().find(modulo);
    return it == factories().end() ? nullptr : it->second(parent);
}

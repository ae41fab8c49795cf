// The module forms the main window can open. Each module registers a factory at start-up (in the
// program entry, since static libraries drop self-registering objects); an unregistered module's
// button stays disabled.
#pragma once

#include <functional>

class QWidget;

enum class Modulo { Configuracao, Planejamento, Movimentos, Anual, Licitacao, VisualizadorXml, Balancete };

class ModuleRegistry
{
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    static void registerModule(Modulo modulo, Factory factory);
    static void unregisterModule(Modulo modulo);
    static bool isRegistered(Modulo modulo);
    // The module's new form, or nullptr when it is not registered.
    static QWidget *create(Modulo modulo, QWidget *parent);
};

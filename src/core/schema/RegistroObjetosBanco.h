// Hooks the database triggers of the general schema into the schema
// builder's extension steps; called once at start-up.
#pragma once

namespace kelpo::core {

// Installs the builder's extensions with the trigger steps added to those
// already installed, once however often it is called (until the extensions
// are replaced). The builder runs them after the last table of its run.
void registrarObjetosBanco();

}  // namespace kelpo::core

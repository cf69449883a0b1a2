// Hooks the database triggers of the general schema into the schema
// builder's extension steps, and the stored packages into the dictionary's
// registry; called once at start-up.
#pragma once

namespace kelpo::core {

// Installs the builder's extensions with the trigger steps added to those
// already installed, and the package getters, once however often it is
// called (until the extensions are replaced). The builder runs the steps
// after the last table of its run.
void registrarObjetosBanco();

}  // namespace kelpo::core

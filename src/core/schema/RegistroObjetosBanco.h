// Hooks the database triggers of the general schema into the schema
// builder's extension steps; called once at start-up.
#pragma once

namespace kelpo::core {

// Keeps the extensions already registered and adds the trigger steps, once
// however often it is called (until the extensions are replaced). The
// general triggers are declared with the eSocial ones, once every table
// they touch is declared.
void registrarObjetosBanco();

}  // namespace kelpo::core

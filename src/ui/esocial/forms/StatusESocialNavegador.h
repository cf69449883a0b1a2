// The status object as the form chain's eSocial environment (the record
// navigator's caption and the status column).
#pragma once

namespace kelpo::ui::esocial {

// The program calls it at start-up.
void instalarStatuseSocial();

}  // namespace kelpo::ui::esocial

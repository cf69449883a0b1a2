// What a program installs at start-up so that code below the formula
// language can reach it: the server's clock for formulas, and the portal
// password formula of a collaborator.
#pragma once

namespace kelpo::formula {

void instalarGanchosFormula();

}  // namespace kelpo::formula

// libcurl's process-wide start-up, done once before the first transfer from
// any thread.
#pragma once

namespace kelpo::net {

void EnsureCurlGlobal();

}  // namespace kelpo::net

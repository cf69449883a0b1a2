// The connection the current work reads through: the thread's own when its
// context sets one (background threads, web-API requests), else the
// program's default connection.
#pragma once

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

class IConexao;

db::Connection& getConnection();  // EConnectionException when there is none
IConexao* getConnInterface();

}  // namespace kelpo::core

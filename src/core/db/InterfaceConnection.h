// The connection of the program as logic sees it: its settings, the server
// questions it answers and the database session it holds.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::db {
class Connection;
struct ConnectionParams;
}  // namespace kelpo::db

namespace kelpo::core {

class IConexao {
 public:
  virtual ~IConexao() = default;
  // Inserts one row with an explicit key; names are checked and quoted, values bound.
  virtual void updateidentity(const QString& ptabela, const QString& CampoCodigo,
                              const rtl::Variant& CampoCodigoValor, const QStringList& OutrosCampos,
                              const std::vector<rtl::Variant>& OutrosCamposValores) = 0;
  // Opens `conn` with these settings (replacing what it held): the schema
  // must exist, and the session gets its temporary tables.
  // EConnectionException when the server refuses.
  virtual bool connect(std::unique_ptr<db::Connection>& conn, const db::ConnectionParams& params) = 0;
  virtual QString provider() const = 0;
  virtual QString basedados() const = 0;
  virtual db::Connection* getConnection() = 0;
  virtual QString port() const = 0;
  virtual QString server() const = 0;
  virtual QString password() const = 0;
  virtual QString GetSenha() const = 0;
  virtual QString getUser() const = 0;
  virtual QString getSchema() const = 0;
  virtual rtl::TDateTime getDataSchema() = 0;
  virtual rtl::TDateTime getDataHora(bool horaCompleta) = 0;
  virtual void setSchema(const QString& schema) = 0;
  virtual bool tableExists(const QString& tableName) = 0;
};

// The program's default connection; null until the login sets one.
extern IConexao* Conexao;

}  // namespace kelpo::core

// The program's connection, opened from a section of Config.ini. A section
// whose `banco` is "ORACLE10" (or missing) is a PostgreSQL database: the file's
// `servidor` names the host or socket folder, `porta` the port and the
// optional key `database` the database (the section name by default); the
// schema comes first in the search path. It holds the connection only: the
// schema synchroniser belongs to whoever runs it (iniciarBanco at start-up).
#pragma once

#include "core/db/InterfaceConnection.h"
#include "platform/db/Connection.h"

#include <QStringList>
#include <cstdint>
#include <memory>

namespace kelpo::db {
class Query;
}

namespace kelpo::core {

inline const QString BANCO_ORACLE10 = QStringLiteral("ORACLE10");

// Tag of a provider by its index 0 to 3; empty outside.
QString providerIndex(int index);
QString providerCaption(int index);

// Key of the passwords kept in Config.ini and in usuarios.usuIntSenha: the
// installation setting KELPO_CHAVE_CONEXAO (environment) or [SEGURANCA]
// ChaveConexao of Config.ini, else the built-in value.
uint16_t chaveConexao();
inline constexpr uint16_t CHAVE_CONEXAO_PADRAO = 40961;

// Config.ini beside the program (or $KELPO_CONFIG).
QString arquivoConfiguracao();

// Fills `lista` with the database sections and returns the index of
// [DATABASE] ultimobanco in it, -1 when absent.
int putDatabaseList(QStringList& lista);

// Writes a database section as the database-list screen keeps it: the
// password enciphered with chaveConexao(), "ORACLE10" as server for that tag.
void gravarSecaoBanco(const QString& database, const QString& banco, const QString& servidor,
                      const QString& porta, const QString& usuario, const QString& schema,
                      const QString& senha);

class TConnection : public IConexao {
 public:
  TConnection();
  ~TConnection() override;
  TConnection(const TConnection&) = delete;
  TConnection& operator=(const TConnection&) = delete;

  void setDefaultConnection();
  // Loads the section `db` and opens the connection on it; EConnectionException
  // as loadConfig and connect(conn, params) raise it.
  bool connect(const QString& db);
  bool connect(std::unique_ptr<db::Connection>& conn, const db::ConnectionParams& params) override;
  // Opens and closes a session on these settings: EConnectionException when it fails.
  bool test(const db::ConnectionParams& params);
  // Reads the section `db` of Config.ini. EConnectionException, naming the
  // file, the section and the key, when the file or the section is missing,
  // `porta` is not a port number or `banco` names a server this program
  // cannot use.
  bool loadConfig(const QString& db);
  bool connected() const { return fConnection != nullptr; }
  // The settings loadConfig read, as a session is opened with them.
  db::ConnectionParams parametros() const { return params_; }

  db::Connection* getConnection() override;
  db::Connection* getObjConexao();
  // A session of its own on these settings, for a background thread; like
  // every session it gets its temporary tables. EConnectionException when
  // the server refuses.
  std::unique_ptr<db::Connection> novaSessao();
  // A query on the default connection; opened when `abrir`.
  std::unique_ptr<db::Query> query(const QString& sql, bool abrir);

  QString provider() const override { return banco; }
  QString basedados() const override { return database; }
  QString server() const override { return servidor; }
  QString port() const override { return porta; }
  QString getUser() const override { return params_.user; }
  QString password() const override { return params_.password; }
  QString GetSenha() const override { return params_.password; }
  QString getSchema() const override;
  void setSchema(const QString& value) override { params_.schema = value.trimmed(); }
  // The schema as the settings give it (blank: the database's default path).
  QString schemaConfigurado() const { return params_.schema; }

  rtl::TDateTime getDataHora(bool horaCompleta) override;
  rtl::TDateTime getDataSchema() override;
  QString getProviderName();
  QString getProviderVersion();
  bool isOracle10();
  bool tableExists(const QString& tableName) override;
  void updateidentity(const QString& ptabela, const QString& CampoCodigo,
                      const rtl::Variant& CampoCodigoValor, const QStringList& OutrosCampos,
                      const std::vector<rtl::Variant>& OutrosCamposValores) override;

 private:
  QString database, banco;  // the section and its `banco`
  QString servidor, porta;  // as the file gives them ("ORACLE10" as server for that tag)
  db::ConnectionParams params_;
  std::unique_ptr<db::Connection> fConnection;
};

// The default connection as its own class; same object as Conexao, or null.
extern TConnection* oConexao;

}  // namespace kelpo::core

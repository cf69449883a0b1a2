// The program's connection, opened from a section of Config.ini. A section
// whose `banco` is "ORACLE10" (or missing) is a PostgreSQL database: the file's
// `servidor` names the host or socket folder, `porta` the port and the
// optional key `database` the database (the section name by default); the
// schema comes first in the search path.
#pragma once

#include "core/db/InterfaceConnection.h"

#include <QStringList>
#include <cstdint>
#include <memory>

namespace kelpo::db {
class Query;
}

namespace kelpo::core {

class TDBAnalyser;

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
  bool connect(const QString& db);
  bool connect(std::unique_ptr<db::Connection>& conn, const QString& banco, const QString& database,
               const QString& servidor, const QString& porta, const QString& usuario, const QString& schema,
               const QString& senha) override;
  bool test(const QString& banco, const QString& database, const QString& servidor, const QString& porta,
            const QString& usuario, const QString& schema, const QString& senha);
  bool loadConfig(const QString& db);
  bool connected() const { return fConnection != nullptr; }

  db::Connection* getConnection() override;
  db::Connection* getObjConexao();
  // A session of its own on these settings, for a background thread; like
  // every session it gets its temporary tables. EConnectionException when
  // the server refuses.
  std::unique_ptr<db::Connection> novaSessao();
  // The schema synchroniser of this connection; null before the first connect.
  TDBAnalyser* getAnalisador();
  // A query on the default connection; opened when `abrir`.
  std::unique_ptr<db::Query> query(const QString& sql, bool abrir);

  QString provider() const override { return banco; }
  QString basedados() const override { return database; }
  QString server() const override { return servidor; }
  QString port() const override { return porta; }
  QString getUser() const override { return usuario; }
  QString password() const override { return senha; }
  QString GetSenha() const override { return senha; }
  QString getSchema() const override;
  void setSchema(const QString& value) override { schema = value; }
  // The schema as the settings give it (blank: the database's default path).
  QString schemaConfigurado() const { return schema; }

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
  QString servidor, porta, usuario, schema, senha, database, banco;
  QString host_;       // the file's `servidor`, where the server is reached
  QString nomeBanco_;  // the file's `database`, when given
  std::unique_ptr<TDBAnalyser> analyser;
  std::unique_ptr<db::Connection> fConnection;
};

// The default connection as its own class; same object as Conexao, or null.
extern TConnection* oConexao;

}  // namespace kelpo::core

#include "core/db/Connection.h"

#include <QFile>

#include "core/base/ApiUtil.h"
#include "core/base/uEncrypt.h"
#include "core/base/uExceptions.h"
#include "core/db/TabelasTemporarias.h"
#include "platform/app/StartupConfig.h"
#include "platform/db/Query.h"
#include "platform/db/SqlQuote.h"
#include "platform/rtl/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <optional>

namespace kelpo::core {

IConexao* Conexao = nullptr;
TConnection* oConexao = nullptr;

namespace {

struct Provider {
  const char* tag;
  const char* caption;
};
constexpr std::array<Provider, 4> kProviders{{{"MSSQL7", "MS SQL Server 7"},
                                              {"MSSQL2K", "MS SQL Server 2000"},
                                              {"MSSQL2K5", "MS SQL Server 2005"},
                                              {"ORACLE10", "Oracle"}}};

const QString kSecaoDatabase = QStringLiteral("DATABASE");

bool isOracle10Tag(const QString& banco) {
  return banco.compare(BANCO_ORACLE10, Qt::CaseInsensitive) == 0;
}

// Identifiers that come from callers must be plain names before they are quoted.
QString nomeVerificado(const QString& nome) {
  static const QRegularExpression kIdent(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
  const QString n = nome.trimmed();
  if (!kIdent.match(n).hasMatch())
    throw EArgumentoInvalido(QStringLiteral("Nome inválido: \"%1\".").arg(nome));
  return n;
}

// `porta` of a section: empty for the server's default, else 1 to 65535.
int portaDaSecao(const QString& valor, const QString& secao, const QString& arquivo) {
  const QString v = valor.trimmed();
  if (v.isEmpty()) return 0;
  bool ok = false;
  const int porta = v.toInt(&ok);
  if (!ok || porta < 1 || porta > 65535)
    throw EConnectionException(
        QStringLiteral("Valor inválido na chave \"porta\" da seção [%1] de %2: \"%3\" não é um número de "
                       "porta.")
            .arg(secao, arquivo, valor));
  return porta;
}

}  // namespace

QString providerIndex(int index) {
  if (index < 0 || index >= int(kProviders.size())) return {};
  return QString::fromLatin1(kProviders[size_t(index)].tag);
}

QString providerCaption(int index) {
  if (index < 0 || index >= int(kProviders.size())) return {};
  return QString::fromLatin1(kProviders[size_t(index)].caption);
}

uint16_t chaveConexao() {
  const auto key =
      lerChaveCifra(app::installationSetting("KELPO_CHAVE_CONEXAO", u"SEGURANCA", u"ChaveConexao",
                                             [](const QString& v) { return lerChaveCifra(v).has_value(); }));
  return key ? *key : CHAVE_CONEXAO_PADRAO;
}

QString arquivoConfiguracao() {
  return app::configFilePath();
}

int putDatabaseList(QStringList& lista) {
  lista.clear();
  const QString arquivo = arquivoConfiguracao();
  if (!QFileInfo::exists(arquivo)) return -1;
  const rtl::TIniFile ini(arquivo);
  for (const QString& secao : ini.ReadSections())
    if (secao.compare(kSecaoDatabase, Qt::CaseInsensitive) != 0) lista.append(secao);
  const QString ultimo = ini.ReadString(kSecaoDatabase, u"ultimobanco");
  return ultimo.isEmpty() ? -1 : int(lista.indexOf(ultimo));
}

void gravarSecaoBanco(const QString& database, const QString& banco, const QString& servidor,
                      const QString& porta, const QString& usuario, const QString& schema,
                      const QString& senha) {
  // The file holds database passwords: only its owner reads it.
  QFile arquivo(arquivoConfiguracao());
  if (!arquivo.exists() && arquivo.open(QIODevice::WriteOnly)) arquivo.close();
  arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  rtl::TIniFile ini(arquivoConfiguracao());
  ini.WriteString(database, u"servidor",
                  isOracle10Tag(banco) && servidor.isEmpty() ? BANCO_ORACLE10 : servidor);
  ini.WriteString(database, u"porta", porta);
  ini.WriteString(database, u"schema", schema);
  ini.WriteString(database, u"usuario", usuario);
  ini.WriteString(database, u"senha", Criptografar(senha, chaveConexao()));
  ini.WriteString(database, u"banco", banco);
}

TConnection::TConnection() = default;

TConnection::~TConnection() {
  if (oConexao == this) {
    oConexao = nullptr;
    Conexao = nullptr;
  }
  try {
    fConnection.reset();
  } catch (...) {
    // closing a lost session may fail; the object goes anyway
  }
}

void TConnection::setDefaultConnection() {
  oConexao = this;
  Conexao = this;
}

bool TConnection::loadConfig(const QString& db) {
  const QString arquivo = arquivoConfiguracao();
  const QString nomeArquivo = QDir::toNativeSeparators(arquivo);
  if (!QFileInfo::exists(arquivo))
    throw EConnectionException(
        QStringLiteral("O arquivo de configuração %1 não foi encontrado.").arg(nomeArquivo));
  const rtl::TIniFile ini(arquivo);
  if (db.trimmed().isEmpty() || !ini.SectionExists(db))
    throw EConnectionException(
        QStringLiteral("A seção [%1] do banco de dados não existe em %2.").arg(db, nomeArquivo));
  const QString tag = ini.ReadString(db, u"banco", BANCO_ORACLE10);
  if (!isOracle10Tag(tag))
    throw EConnectionException(
        QStringLiteral("A chave \"banco\" da seção [%1] de %2 indica \"%3\"; somente \"%4\" (PostgreSQL) é "
                       "aceito.")
            .arg(db, nomeArquivo, tag, BANCO_ORACLE10));
  const QString host = ini.ReadString(db, u"servidor", getNomeComputador());
  porta = ini.ReadString(db, u"porta");
  db::ConnectionParams p;
  p.port = portaDaSecao(porta, db, nomeArquivo);
  p.host = isOracle10Tag(host) ? QString() : host;
  const QString nomeBanco = ini.ReadString(db, u"database");
  p.database = nomeBanco.isEmpty() ? db : nomeBanco;
  p.user = ini.ReadString(db, u"usuario");
  p.schema = ini.ReadString(db, u"schema").trimmed();
  const QString fuso = app::installationSetting("KELPO_FUSO_HORARIO", u"PROGRAMA", u"FusoHorario");
  if (!fuso.isEmpty()) p.timeZone = fuso;
  const QString cifrada = ini.ReadString(db, u"senha");
  p.password = cifrada.isEmpty() ? QString() : Descriptografar(cifrada, chaveConexao());

  database = db;
  banco = tag;
  servidor = BANCO_ORACLE10;
  params_ = p;
  return true;
}

bool TConnection::connect(const QString& db) {
  loadConfig(db);
  connect(fConnection, params_);
  return fConnection != nullptr;
}

bool TConnection::connect(std::unique_ptr<db::Connection>& conn, const db::ConnectionParams& params) {
  db::ConnectionParams p = params;
  p.schema = p.schema.trimmed();
  if (p.programName.isEmpty())
    p.programName = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Torvik")
                                                                  : QCoreApplication::applicationName();
  try {
    conn = std::make_unique<db::Connection>(p);
  } catch (const std::exception& e) {
    throw EConnectionException(QStringLiteral("Falha tentando conectar-se ao banco de dados."), &e);
  }
  if (!p.schema.isEmpty()) {
    // The search path accepts a schema that does not exist; the switch must not.
    try {
      const db::ResultSet r =
          conn->Query(QStringLiteral("select count(*) from pg_namespace where nspname = :s"),
                      {{QStringLiteral("s"), db::quoteName(p.schema).remove(QLatin1Char('"'))}});
      if (r.rows.at(0).at(0).toInt64() == 0)
        throw EConnectionException(QStringLiteral("Falha aplicando o esquema de dados."),
                                   static_cast<const std::exception*>(nullptr));
    } catch (const EConnectionException&) {
      conn.reset();
      throw;
    } catch (const std::exception& e) {
      conn.reset();
      throw EConnectionException(QStringLiteral("Falha aplicando o esquema de dados."), &e);
    }
  }
  // Every session works on its own copies of the temporary tables.
  try {
    criarTabelasTemporariasSessao(*conn);
  } catch (const std::exception& e) {
    conn.reset();
    throw EConnectionException(QStringLiteral("Falha criando as tabelas temporárias da sessão."), &e);
  }
  return true;
}

bool TConnection::test(const db::ConnectionParams& params) {
  std::unique_ptr<db::Connection> descartavel;
  return connect(descartavel, params);
}

db::Connection* TConnection::getConnection() {
  TConnection* padrao = oConexao ? oConexao : this;
  return padrao->fConnection.get();
}

std::unique_ptr<db::Connection> TConnection::novaSessao() {
  std::unique_ptr<db::Connection> sessao;
  connect(sessao, params_);
  return sessao;
}

db::Connection* TConnection::getObjConexao() {
  return Conexao ? Conexao->getConnection() : nullptr;
}

std::unique_ptr<db::Query> TConnection::query(const QString& sql, bool abrir) {
  db::Connection* c = getConnection();
  if (!c) throw EConnectionException(QStringLiteral("Não há conexão com o banco de dados."));
  auto q = std::make_unique<db::Query>(*c);
  q->SetSQL(sql);
  if (abrir) q->Open();
  return q;
}

QString TConnection::getSchema() const {
  return params_.schema.isEmpty() ? params_.user : params_.schema;
}

rtl::TDateTime TConnection::getDataHora(bool horaCompleta) {
  db::Connection* c = getConnection();
  if (!c) throw EConnectionException(QStringLiteral("Não há conexão com o banco de dados."));
  const QString sql =
      horaCompleta ? QStringLiteral("select localtimestamp") : QStringLiteral("select localtimestamp(0)");
  return c->Query(sql).rows.at(0).at(0).toDateTime();
}

rtl::TDateTime TConnection::getDataSchema() {
  // The server keeps no creation date of a schema; when it records commit
  // times, the commit that created the schema's catalogue row stands for it.
  // Otherwise the date is unknown: 0.
  db::Connection* c = getConnection();
  if (!c) throw EConnectionException(QStringLiteral("Não há conexão com o banco de dados."));
  const db::ResultSet r =
      c->Query(QStringLiteral("select case when current_setting('track_commit_timestamp') = 'on' "
                              "then pg_xact_commit_timestamp(n.xmin)::timestamp end from pg_namespace n "
                              "where n.nspname = current_schema()"));
  if (r.rows.empty() || r.rows[0][0].isNull()) return rtl::kNoDate;
  return r.rows[0][0].toDateTime();
}

QString TConnection::getProviderName() {
  return fConnection ? QStringLiteral("PostgreSQL") : QString();
}

QString TConnection::getProviderVersion() {
  if (!fConnection) return {};
  return fConnection->Query(QStringLiteral("select current_setting('server_version')"))
      .rows.at(0)
      .at(0)
      .toString()
      .trimmed();
}

bool TConnection::isOracle10() {
  return getProviderVersion().startsWith(QLatin1String("10"));
}

bool TConnection::tableExists(const QString& tableName) {
  const QString nome = tableName.trimmed().toLower();
  if (!fConnection || nome.isEmpty()) return false;
  return !fConnection
              ->Query(QStringLiteral(
                          "select 1 from pg_class c where c.relkind in ('r', 'p') and c.relname = :nome "
                          "and c.relnamespace = (select oid from pg_namespace where nspname = "
                          "current_schema())"),
                      {{QStringLiteral("nome"), nome}})
              .rows.empty();
}

void TConnection::updateidentity(const QString& ptabela, const QString& CampoCodigo,
                                 const rtl::Variant& CampoCodigoValor, const QStringList& OutrosCampos,
                                 const std::vector<rtl::Variant>& OutrosCamposValores) {
  if (!Conexao || !isOracle10Tag(Conexao->provider())) return;
  if (OutrosCampos.size() != qsizetype(OutrosCamposValores.size()))
    throw EArgumentoInvalido(QStringLiteral("As listas de campos e valores devem ter o mesmo tamanho."));
  QStringList campos{db::quoteName(nomeVerificado(CampoCodigo))};
  QStringList marcadores{QStringLiteral(":p0")};
  db::Params params;
  params.set(QStringLiteral("p0"), CampoCodigoValor);
  for (qsizetype i = 0; i < OutrosCampos.size(); ++i) {
    campos.append(db::quoteName(nomeVerificado(OutrosCampos[i])));
    const QString nome = QStringLiteral("p%1").arg(i + 1);
    marcadores.append(QLatin1Char(':') + nome);
    params.set(nome, OutrosCamposValores[size_t(i)]);
  }
  db::Connection* c = Conexao->getConnection();
  if (!c) throw EConnectionException(QStringLiteral("Não há conexão com o banco de dados."));
  c->Execute(QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(db::quoteQualifiedName(nomeVerificado(ptabela)), campos.join(QLatin1Char(',')),
                      marcadores.join(QLatin1Char(','))),
             params);
}

}  // namespace kelpo::core

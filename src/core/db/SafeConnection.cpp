#include "core/db/SafeConnection.h"

#include "core/base/uEncrypt.h"
#include "core/base/uExceptions.h"
#include "core/db/Connection.h"
#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"

#include <algorithm>

namespace kelpo::core {
namespace {

std::mutex KelpoSafeConnCriticalSection;
std::mutex KelpoSafeConnIntCriticalSection;  // shared by the partner classes

std::unique_ptr<TSafeConnection> gSafe;
std::unique_ptr<TSafeConnectionQuenda> gQuenda;
std::unique_ptr<TSafeConnectionTasy> gTasy;

// A stored partner password: scrambled as every stored password is; an old
// installation may still hold it in the clear.
QString senhaParceiro(const QString& guardada) {
  const QString s = guardada.trimmed();
  if (s.isEmpty()) return {};
  try {
    return Descriptografar(s);
  } catch (const std::exception&) {
    return s;
  }
}

}  // namespace

template <class T>
T* TSafeConnection::obter(std::unique_ptr<T>& instance, std::mutex& guarda, const void* requester) {
  std::lock_guard<std::mutex> trava(guarda);
  if (!instance) {
    std::unique_ptr<T> nova(new T());
    static_cast<TSafeConnection*>(nova.get())->ConnectInstance();  // may raise: nothing is kept
    instance = std::move(nova);
  }
  auto& lista = instance->fRef_Count;
  if (std::find(lista.begin(), lista.end(), requester) == lista.end()) lista.push_back(requester);
  return instance.get();
}

template <class T>
void TSafeConnection::liberar(std::unique_ptr<T>& instance, std::mutex& guarda, const void* requester) {
  std::lock_guard<std::mutex> trava(guarda);
  if (!instance) return;
  auto& lista = instance->fRef_Count;
  lista.erase(std::remove(lista.begin(), lista.end(), requester), lista.end());
  if (lista.empty()) instance.reset();
}

TSafeConnection::~TSafeConnection() {
  try {
    fConnection.reset();
  } catch (...) {
    // a lost session may fail to close; the instance goes anyway
  }
}

TSafeConnection* TSafeConnection::GetInstance(const void* requester) {
  return obter(gSafe, KelpoSafeConnCriticalSection, requester);
}

void TSafeConnection::ReleaseInstance(const void* requester) {
  liberar(gSafe, KelpoSafeConnCriticalSection, requester);
}

int TSafeConnection::GetRefCount() const {
  return int(fRef_Count.size());
}

void TSafeConnection::SetStatus(uint8_t status) {
  fStatus = status;
  fDataAltStatus = rtl::Now();
}

void TSafeConnection::ConnectInstance() {
  conectarKelpo();
}

void TSafeConnection::conectarKelpo() {
  if (!oConexao) throw EConnectionException(QStringLiteral("Não há conexão com o banco de dados."));
  // The same settings as the program's connection, its schema switch included.
  oConexao->connect(fConnection, oConexao->parametros());
}

bool TSafeConnectionParceiro::IsKelpoConnection() const {
  return fSenha.isEmpty() || fUsuario.isEmpty() || fDatabase.isEmpty();
}

bool TSafeConnectionParceiro::ValidConnection() {
  if (!connected()) return false;
  if (IsKelpoConnection() || EsquemaExiste()) return true;
  return perguntar(
             QStringLiteral(
                 "O esquema definido nos parâmetros gerais não é válido!\rDeseja continuar mesmo assim?"),
             QStringLiteral("Confirmação"), TResposta::Nao) != TResposta::Nao;
}

QString TSafeConnectionParceiro::esquemaVerificado() const {
  return (fEsquema.isEmpty() ? fUsuario : fEsquema).toLower();
}

void TSafeConnectionParceiro::abrirParceiro() {
  if (IsKelpoConnection()) {
    conectarKelpo();
    return;
  }
  db::ConnectionParams p = getConnection().params();
  p.database = fDatabase;
  p.user = fUsuario;
  p.password = fSenha;
  p.schema.clear();
  try {
    fConnection = std::make_unique<db::Connection>(p);
  } catch (const std::exception& e) {
    mostrarMensagem(QStringLiteral("Caro usuário,\rO sistema não conseguiu conectar-se ao banco de dados ") +
                        fDatabase + QLatin1Char('(') + fUsuario + QLatin1Char(')') + QLatin1Char('\r') +
                        QStringLiteral("Erro: ") + exceptionMessage(e),
                    QStringLiteral("Conexão"));
  }
}

TSafeConnectionQuenda* TSafeConnectionQuenda::GetInstance(const void* requester) {
  return obter(gQuenda, KelpoSafeConnIntCriticalSection, requester);
}

void TSafeConnectionQuenda::ReleaseInstance(const void* requester) {
  liberar(gQuenda, KelpoSafeConnIntCriticalSection, requester);
}

void TSafeConnectionQuenda::ConnectInstance() {
  db::Connection& c = getConnection();
  const db::ResultSet r =
      c.Query(QStringLiteral("select qnd_Senha, qnd_Usuario, qnd_Host, instanciaIntegracaoContabil, "
                             "intUsuSistema from fp_parametros_gerais"));
  if (!r.rows.empty()) {
    const db::Row& row = r.rows[0];
    fDatabase = row[2].toString().trimmed();
    fEsquema = row[3].toString().trimmed();
    const IUsuarioLogado* usuario = contextoAtual().usuario;
    if (row[4].toString() == QLatin1String("1") && usuario) {
      const db::ResultSet u =
          c.Query(QStringLiteral("select usuIntegracao, usuIntSenha from usuarios where id = :id"),
                  {{QStringLiteral("id"), usuario->id()}});
      if (!u.rows.empty()) {
        fUsuario = u.rows[0][0].toString();
        const QString cifrada = u.rows[0][1].toString();
        fSenha = cifrada.isEmpty() ? QString() : Descriptografar(cifrada, chaveConexao());
      }
    } else {
      fSenha = senhaParceiro(row[0].toString());
      fUsuario = row[1].toString().trimmed();
    }
  }
  abrirParceiro();
}

bool TSafeConnectionQuenda::EsquemaExiste() {
  return connection()
             ->Query(QStringLiteral("select count(*) from information_schema.tables "
                                    "where table_name = 'qnd_aplicativo' and table_schema = :esquema"),
                     {{QStringLiteral("esquema"), esquemaVerificado()}})
             .rows[0][0]
             .toInt64() > 0;
}

TSafeConnectionTasy* TSafeConnectionTasy::GetInstance(const void* requester) {
  return obter(gTasy, KelpoSafeConnIntCriticalSection, requester);
}

void TSafeConnectionTasy::ReleaseInstance(const void* requester) {
  liberar(gTasy, KelpoSafeConnIntCriticalSection, requester);
}

void TSafeConnectionTasy::ConnectInstance() {
  const db::ResultSet r = getConnection().Query(QStringLiteral(
      "select fin_PswIntegraTasy, fin_UserIntegraTasy, fin_HostIntegraTasy, fin_InstanciaIntegraTasy "
      "from fp_parametros_gerais"));
  if (!r.rows.empty()) {
    const db::Row& row = r.rows[0];
    fSenha = senhaParceiro(row[0].toString());
    fUsuario = row[1].toString().trimmed();
    fDatabase = row[2].toString().trimmed();
    fEsquema = row[3].toString().trimmed();
  }
  abrirParceiro();
}

// A partner's packages live in its schema as routines.
bool TSafeConnectionTasy::EsquemaExiste() {
  return connection()
             ->Query(QStringLiteral(
                         "select count(*) from pg_proc p join pg_namespace n on n.oid = p.pronamespace "
                         "where n.nspname = :esquema"),
                     {{QStringLiteral("esquema"), esquemaVerificado()}})
             .rows[0][0]
             .toInt64() > 0;
}

}  // namespace kelpo::core

#include "ui/shell/uConfiguracoesKelpo.h"

#include "core/base/uRestWS.h"
#include "core/db/SafeConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/rtl/DateFormat.h"
#include "ui/api/ApiCommons.h"

#include <memory>

namespace kelpo::ui::shell {

namespace {

std::unique_ptr<TConfiguracoesKelpo> g_instancia;
std::mutex g_criacao;

}  // namespace

TConfiguracoesKelpo& TConfiguracoesKelpo::GetInstance() {
  std::lock_guard<std::mutex> l(g_criacao);
  if (!g_instancia) {
    auto nova = std::make_unique<TConfiguracoesKelpo>();
    nova->Reload();
    g_instancia = std::move(nova);
  }
  return *g_instancia;
}

void TConfiguracoesKelpo::ReleaseInstance() {
  std::lock_guard<std::mutex> l(g_criacao);
  g_instancia.reset();
}

void TConfiguracoesKelpo::Reload() {
  core::TSafeConnection* segura = core::TSafeConnection::GetInstance(this);
  struct Liberar {
    const void* dono;
    ~Liberar() { core::TSafeConnection::ReleaseInstance(dono); }
  } liberar{this};
  const auto uso = segura->bloquear();
  carregar(*segura->connection());
}

void TConfiguracoesKelpo::carregar(db::Connection& conexao) {
  std::lock_guard<std::mutex> l(guarda_);
  const db::ResultSet esquemas =
      conexao.Query(QStringLiteral("select distinct coalesce( esquemaPrincipal, '' ) from hierarquias where "
                                   "coalesce( eSocialUnificado, '0' ) "
                                   "= '1' and trim( esquemaPrincipal ) is not null"));
  QString tabela = QStringLiteral("configuracoes");
  if (!esquemas.rows.empty() && !esquemas.rows.front()[0].toString().trimmed().isEmpty())
    // The schema comes from data: quoted as an identifier, never spliced raw.
    tabela = db::quoteName(esquemas.rows.front()[0].toString().trimmed()) + QStringLiteral(".configuracoes");
  const db::ResultSet r = conexao.Query(
      QStringLiteral(
          "select url_kelpobrenn, url_kelpoesocial, token_system, esocial_ambiente from %1 limit 1")
          .arg(tabela));
  if (r.rows.empty()) {
    urlBrenn_.clear();
    urlEsocial_.clear();
    tokenSystem_.clear();
    ambiente_.clear();
    return;
  }
  const db::Row& linha = r.rows.front();
  urlBrenn_ = linha[0].toString().trimmed();
  urlEsocial_ = linha[1].toString().trimmed();
  tokenSystem_ = linha[2].toString().trimmed();
  ambiente_ = linha[3].toString().trimmed();
}

QString TConfiguracoesKelpo::UrlBrenn() const {
  std::lock_guard<std::mutex> l(guarda_);
  return urlBrenn_;
}
QString TConfiguracoesKelpo::UrlEsocial() const {
  std::lock_guard<std::mutex> l(guarda_);
  return urlEsocial_;
}
QString TConfiguracoesKelpo::TokenSystem() const {
  std::lock_guard<std::mutex> l(guarda_);
  return tokenSystem_;
}
QString TConfiguracoesKelpo::eSocialAmbiente() const {
  std::lock_guard<std::mutex> l(guarda_);
  return ambiente_;
}

namespace {

QString texto(const core::TJson& objeto, const char* nome, const QString& padrao) {
  if (!objeto.contains(nome) || objeto[nome].is_null()) return padrao;
  const core::TJson& v = objeto[nome];
  return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump());
}

int inteiro(const core::TJson& objeto, const char* nome, int padrao) {
  if (!objeto.contains(nome) || objeto[nome].is_null()) return padrao;
  const core::TJson& v = objeto[nome];
  if (v.is_number()) return v.get<int>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  bool ok = false;
  const int n = texto(objeto, nome, {}).toInt(&ok);
  return ok ? n : padrao;
}

QString data(const core::TJson& objeto, const char* nome) {
  rtl::TDateTime d;
  if (api::TApiCommonsUtils::TryStrDateToDateTime(texto(objeto, nome, {}), d))
    return rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), d);
  return QStringLiteral("Sem informações...");
}

const core::TJson* parte(const core::TJson& objeto, const char* nome) {
  return objeto.is_object() && objeto.contains(nome) && objeto[nome].is_object() ? &objeto[nome] : nullptr;
}

}  // namespace

TStatusServicoESocial consultarStatusServicoESocial(const QString& urlBrenn, const QString& tokenSystem) {
  TStatusServicoESocial s;
  if (urlBrenn.trimmed().isEmpty()) return s;
  try {
    auto ws = core::TRestWS::CreateBrenn(urlBrenn.trimmed());
    ws->setClass(QStringLiteral("esocial"));
    ws->setMethod(QStringLiteral("ListarStatusServico"));
    ws->addParametroJson(
        0, core::TJson{
               {"auth_token", tokenSystem.toStdString()}, {"contexto", "DUZ_QJB_JIR"}, {"async", false}});
    const core::TJson resposta = ws->doRequest(QStringLiteral("POST"));
    const core::TJson* resultado = parte(resposta, "result");
    if (!resultado) resultado = resposta.is_object() ? &resposta : nullptr;
    if (!resultado) return s;
    if (const auto* api = parte(*resultado, "api")) s.Versao = texto(*api, "versao", s.Versao);
    if (const auto* p = parte(*resultado, "status_servico")) {
      s.ServicoSituacao = inteiro(*p, "situacao", s.ServicoSituacao);
      s.ServicoMsg = texto(*p, "msg", s.ServicoMsg);
      s.ServicoData = data(*p, "inicio");
    }
    if (const auto* p = parte(*resultado, "ultima_execucao")) {
      s.UltExecSituacao = inteiro(*p, "situacao", s.UltExecSituacao);
      s.UltExecMsg = texto(*p, "msg", s.UltExecMsg);
      s.UltExecData = data(*p, "realizado");
    }
    if (const auto* p = parte(*resultado, "proxima_execucao")) {
      s.ProxExecSituacao = inteiro(*p, "agendado", s.ProxExecSituacao);
      s.ProxExecMsg = texto(*p, "msg", s.ProxExecMsg);
      s.ProxExecData = data(*p, "previsao");
    }
  } catch (const std::exception&) {
    return TStatusServicoESocial();
  }
  return s;
}

}  // namespace kelpo::ui::shell

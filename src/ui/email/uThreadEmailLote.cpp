#include "ui/email/uThreadEmailLote.h"

#include "core/base/uEncrypt.h"
#include "core/db/uConnection.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateTime.h"
#include "ui/audit/uLog.h"

#include <map>

namespace kelpo::ui {

namespace {

constexpr int kTempoLimiteClaimMin = 5;  // a claim older than this is taken over

std::map<QString, rtl::Variant> linhaConfiguracoes(db::Connection& c) {
  const db::ResultSet r = c.Query(QStringLiteral("select * from configuracoes"));
  std::map<QString, rtl::Variant> valores;
  if (r.rows.empty()) return valores;
  for (size_t i = 0; i < r.columns.size(); ++i) valores[r.columns[i].name.toLower()] = r.rows.front()[i];
  return valores;
}

QString texto(const std::map<QString, rtl::Variant>& linha, const char* coluna) {
  const auto it = linha.find(QString::fromLatin1(coluna).toLower());
  return it == linha.end() || it->second.isNull() ? QString() : it->second.toString().trimmed();
}

std::mutex g_guarda;
std::unique_ptr<TThreadEmailLote> g_fila;

}  // namespace

TThreadEmailLote::TThreadEmailLote() : TThreadEmailLote(core::getConnection().params()) {}

TThreadEmailLote::TThreadEmailLote(const db::ConnectionParams& params) : fParams(params) {
  try {
    fConexao = std::make_unique<db::Connection>(fParams);
    AtualizaConfiguracao();
  } catch (const std::exception&) {
    // no settings: the queue keeps its defaults until a cycle reads them
  }
}

TThreadEmailLote::~TThreadEmailLote() {
  pararEnvio();
  wait();
}

void TThreadEmailLote::pararEnvio() {
  {
    std::lock_guard<std::mutex> l(fEspera);
    fParar = true;
  }
  fAcordar.notify_all();
}

bool TThreadEmailLote::esperar(int ms) {
  std::unique_lock<std::mutex> l(fEspera);
  fAcordar.wait_for(l, std::chrono::milliseconds(ms), [this] { return fParar.load(); });
  return !fParar;
}

void TThreadEmailLote::AtualizaConfiguracao() {
  if (!fConexao) return;
  const auto linha = linhaConfiguracoes(*fConexao);
  if (texto(linha, "SMTP_servidor").isEmpty() || texto(linha, "SMTP_porta").toInt() == 0) return;
  setServidorSMTP(texto(linha, "SMTP_servidor"));
  setPorta(texto(linha, "SMTP_porta").toInt());
  fRequerAut = texto(linha, "SMTP_requerAutenticacao") == u"1";
  fRequerAutSSL = texto(linha, "SMTP_requerAutSSL") == u"1";
  setUsuario(texto(linha, "SMTP_usuario"));
  fSenhaCifrada = texto(linha, "SMTP_senha");
  setRemetente(texto(linha, "email_remetente"));
  fQuantidadeMaxima = texto(linha, "qtdEmailsLote").toInt();
  const auto tempo = linha.find(QStringLiteral("tempoemailslote"));
  fTempoLote = tempo == linha.end() || tempo->second.isNull()
                   ? 0
                   : int(rtl::TimeOf(tempo->second.toDateTime()).dayNumber() * 86400.0 + 0.5);
  fTentativas = texto(linha, "numeroTentativas").toInt();
}

void TThreadEmailLote::setModeloEmail(const QString& codigo) {
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select cc, cco, assunto, texto, rotina from modelo_emails where codigo = :codigo"),
      {{QStringLiteral("codigo"), codigo}});
  modeloEmail_ = {};
  if (r.rows.empty()) return;
  const db::Row& m = r.rows.front();
  modeloEmail_ = {m[0].toString(), m[1].toString(), m[2].toString(), m[3].toString()};
  fRotina = m[4].toString();
}

void TThreadEmailLote::setDataSet(const db::DataSet& dataSet) {
  dataSet_.Close();
  dataSet_.CopyFrom(dataSet);
}

void TThreadEmailLote::enviar(const QString& nomeCampoEmail, bool inThread,
                              const QStringList& listaCampoEmail) {
  fInThread = inThread;
  // A queue that cannot be opened is the caller's to know.
  if (!fConexao) fConexao = std::make_unique<db::Connection>(fParams);
  fConexao->Query(QStringLiteral("select 1 from email_lote where false"));

  if (dataSet_.Active() && !dataSet_.IsEmpty()) {
    TLog log(QStringLiteral("INC"), fRotina, QStringLiteral("email_lote"), QString());
    log.addDetalhe(QStringLiteral("Envio de e-mails em lote"), QString(),
                   QStringLiteral("Inicio de envio do lote ") + fRotina);
    log.gravarOcorrencias(nullptr);
    const QStringList campos = nomeCampoEmail.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    db::Connection& c = core::getConnection();
    for (dataSet_.First(); !dataSet_.Eof(); dataSet_.Next()) {
      QString destinatario;
      for (const QString& campo : campos) {
        const db::Field* f = dataSet_.FindField(campo.trimmed());
        if (f && !f->AsString().trimmed().isEmpty()) {
          destinatario = f->AsString().trimmed();
          break;
        }
      }
      if (destinatario.isEmpty()) continue;
      if (!listaCampoEmail.isEmpty())
        destinatario += QLatin1Char(';') + listaCampoEmail.join(QLatin1Char('\n'));
      c.Execute(
          QStringLiteral("insert into email_lote (destinatario, cc, cco, assunto, texto, rotina, detalhe) "
                         "values (:destinatario, :cc, :cco, :assunto, :texto, :rotina, 'Aguardando')"),
          {{QStringLiteral("destinatario"), destinatario},
           {QStringLiteral("cc"), tags_.getTexto(modeloEmail_.cc, dataSet_)},
           {QStringLiteral("cco"), tags_.getTexto(modeloEmail_.cco, dataSet_)},
           {QStringLiteral("assunto"), tags_.getTexto(modeloEmail_.assunto, dataSet_)},
           {QStringLiteral("texto"), tags_.getTexto(modeloEmail_.texto, dataSet_)},
           {QStringLiteral("rotina"), fRotina}});
    }
  }
  if (inThread)
    start();
  else
    executar();
}

void TThreadEmailLote::run() {
  executar();
}

bool TThreadEmailLote::EnvioLiberado() {
  if (fConexao->InTransaction()) return false;
  const db::ResultSet r =
      fConexao->Query(QStringLiteral("select count(*) from email_lote where dataEnvio >= now() - "
                                     "make_interval(secs => :janela)"),
                      {{QStringLiteral("janela"), fTempoLote}});
  return r.rows.front()[0].toInt64() < fQuantidadeMaxima;
}

bool TThreadEmailLote::haPendentes() {
  return !fConexao
              ->Query(QStringLiteral(
                  "select 1 from email_lote where status <> 'C' and dataEnvio is null limit 1"))
              .rows.empty();
}

bool TThreadEmailLote::enviarProxima() {
  // Rows over the attempt limit are closed, their count kept.
  fConexao->Execute(
      QStringLiteral("update email_lote set status = 'C', detalhe = 'Máximo de tentativas excedido' "
                     "where status <> 'C' and dataEnvio is null and numeroTentativas > :limite"),
      {{QStringLiteral("limite"), fTentativas}});
  // One statement claims a row: two senders can never both get it.
  // The conditions stand in the update itself, so they are checked again on
  // the row as it is when the update locks it.
  const db::ResultSet r = fConexao->Query(
      QStringLiteral("update email_lote set inicioEnvio = now(), detalhe = 'Enviando...' where id = ("
                     "select id from email_lote where status <> 'C' and dataEnvio is null and "
                     "(inicioEnvio is null or inicioEnvio <= now() - make_interval(mins => :limite)) "
                     "order by id limit 1 for update skip locked) "
                     "and status <> 'C' and dataEnvio is null and "
                     "(inicioEnvio is null or inicioEnvio <= now() - make_interval(mins => :limite)) "
                     "returning id, destinatario, cc, cco, assunto, texto"),
      {{QStringLiteral("limite"), kTempoLimiteClaimMin}});
  if (r.rows.empty()) return false;
  const db::Row& row = r.rows.front();
  const bool producao = !isInternalInstance();
  setEmailDest(row[1].toString());
  setCC(producao ? row[2].toString() : QString());
  setCCO(producao ? row[3].toString() : QString());
  setAssunto(row[4].toString());
  setMensagem(row[5].toString());
  setSenha(fSenhaCifrada.isEmpty() ? QString() : core::Descriptografar(fSenhaCifrada));
  const bool anterior = fInThread;
  fInThread = true;  // no message boxes from the queue
  TThreadEmail::enviar();
  fInThread = anterior;
  setSenha(QString());
  if (getStatusEnviado())
    fConexao->Execute(
        QStringLiteral("update email_lote set status = 'E', dataEnvio = now(), detalhe = 'Concluído' "
                       "where id = :id"),
        {{QStringLiteral("id"), row[0]}});
  else
    fConexao->Execute(
        QStringLiteral("update email_lote set status = :status, numeroTentativas = numeroTentativas "
                       "+ 1, detalhe = :detalhe where id = :id"),
        {{QStringLiteral("status"), producao ? QStringLiteral("F") : QStringLiteral("C")},
         {QStringLiteral("detalhe"), GetErroEnvio().left(1000)},
         {QStringLiteral("id"), row[0]}});
  return true;
}

void TThreadEmailLote::executar() {
  while (!parado()) {
    try {
      if (!fConexao) fConexao = std::make_unique<db::Connection>(fParams);
      if (!haPendentes()) break;
      if (!esperar(fPausaMs)) break;
      AtualizaConfiguracao();
      if (fInThread) {
        bool liberado = EnvioLiberado();
        while (!liberado && !parado()) {
          for (int i = 0; i < 60 && esperar(1000);) ++i;
          if (!parado()) liberado = EnvioLiberado();
        }
        if (!liberado) break;
      }
      enviarProxima();
    } catch (const std::exception&) {
      // absorbed: the cycle runs again after the pause
      if (parado()) break;
      fConexao.reset();
    }
  }
}

TThreadEmailLote* getThreadEmailLote() {
  finalizar();
  std::lock_guard<std::mutex> l(g_guarda);
  g_fila = std::make_unique<TThreadEmailLote>();
  return g_fila.get();
}

void finalizar() {
  std::unique_ptr<TThreadEmailLote> fila;
  {
    std::lock_guard<std::mutex> l(g_guarda);
    fila = std::move(g_fila);
  }
  if (fila) {
    fila->pararEnvio();
    fila->wait();
  }
}

}  // namespace kelpo::ui

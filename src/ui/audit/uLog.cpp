#include "ui/audit/uLog.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/base/uExceptions.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Campo.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/history/uTabelasHistoricas.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QRegularExpression>

namespace kelpo::ui {
namespace {

const QString ALTERADO = QStringLiteral("(alterado)");

QString texto(const rtl::Variant& v) {
  return v.isNull() ? QString() : v.toString();
}

bool sempreRegistrado(const QString& campo) {
  return campo.compare(u"matricula", Qt::CaseInsensitive) == 0 ||
         campo.compare(u"evento", Qt::CaseInsensitive) == 0;
}

QString cortar(const QString& valor) {
  return valor.size() > 255 ? valor.left(252) + QStringLiteral("...") : valor;
}

bool isBlob(const db::Field& f) {
  return f.DataType() == rtl::Variant::Type::Blob;
}

QString sistema() {
  return core::getApplicationName() + u'.' + core::getModuleName();
}

QString ip() {
  for (const QHostAddress& a : QHostInfo::fromName(QHostInfo::localHostName()).addresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString();
  return QStringLiteral("0.0.0.0");
}

bool isTabelaHistorica(const QString& tabela) {
  if (tabela.isEmpty()) return false;
  for (const auto& t : core::TABELAS_HISTORICAS())
    if (t.tabelaHistorica.compare(tabela, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

TLog::TLog(db::DataSet* myQuery, const QString& operacao, const QString& formulario)
    : FFormulario(formulario) {
  vincular(myQuery);
  if (!operacao.trimmed().isEmpty()) {
    FOperacao = operacao;
    gerarLog();
  }
}

TLog::TLog(const QString& operacao, const QString& formulario, db::DataSet* myQuery)
    : FOperacao(operacao), FFormulario(formulario) {
  vincular(myQuery);
}

TLog::TLog(const QString& operacao, const QString& formulario, const QString& tabela, const QString& chave)
    : FOperacao(operacao), FFormulario(formulario), FTabela(tabela), fChave(chave) {
  vincular(nullptr);
}

void TLog::vincular(db::DataSet* ds) {
  if (const core::IUsuarioLogado* u = core::contextoAtual().usuario) FUsuario = u->login();
  myQueryLog = ds;
  if (!ds) return;
  antesPost = ds->BeforePost;
  depoisPost = ds->AfterPost;
  antesDelete = ds->BeforeDelete;
  depoisDelete = ds->AfterDelete;
  ds->BeforePost = [this](db::DataSet& d) { LogBeforePost(d); };
  ds->AfterPost = [this](db::DataSet& d) { LogAfterPost(d); };
  ds->BeforeDelete = [this](db::DataSet& d) { LogBeforeDelete(d); };
  ds->AfterDelete = [this](db::DataSet& d) { LogAfterDelete(d); };
}

TLog::~TLog() {
  if (!myQueryLog) return;
  myQueryLog->BeforePost = antesPost;
  myQueryLog->AfterPost = depoisPost;
  myQueryLog->BeforeDelete = antesDelete;
  myQueryLog->AfterDelete = depoisDelete;
}

void TLog::addDetalhe(const QString& campo, const QString& valorAntigo, const QString& valorNovo) {
  if (campo.isEmpty() && valorAntigo.isEmpty() && valorNovo.isEmpty()) return;
  detalhes.push_back({campo, valorAntigo, valorNovo});
}

QString TLog::tabelaDoSql(const QString& sql) {
  const qsizetype i = sql.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
  if (i < 0) return {};
  QString resto = sql.mid(i + 5);
  if (resto.endsWith(u'\n')) resto.chop(1);
  const qsizetype fim = resto.indexOf(QRegularExpression(QStringLiteral("[ ,]")));
  return (fim < 0 ? resto : resto.left(fim)).trimmed();
}

QString TLog::getTabela() const {
  const auto* q = dynamic_cast<const db::Query*>(myQueryLog);
  return q ? tabelaDoSql(q->SQL()) : QString();
}

QString TLog::valorGravado(const QString& tabela, const QString& campo, const QString& valor,
                           bool novo) const {
  const auto dic = core::dicionarioPublicado();
  const core::TTabela* t = dic ? dic->getTabela(tabela) : nullptr;
  const core::TCampo* c = t ? t->getCampo(campo) : nullptr;
  if (c && c->isSegredo()) return novo || FOperacao == u"EXC" ? ALTERADO : QString();
  return cortar(valor);
}

int TLog::inserirOcorrencia(db::Connection& c, const QString& tabela, const QString& chave) {
  const db::ResultSet r = c.Query(
      QStringLiteral(
          "insert into log_ocorrencias (usuario, operacao, sistema, tabela, chave, formulario, versao, "
          "maquina, ip) values (:usuario, :operacao, :sistema, :tabela, :chave, :formulario, :versao, "
          ":maquina, :ip) returning id"),
      {{QStringLiteral("usuario"), FUsuario},
       {QStringLiteral("operacao"), FOperacao.left(50)},
       {QStringLiteral("sistema"), sistema()},
       {QStringLiteral("tabela"), tabela},
       {QStringLiteral("chave"), chave.left(255)},
       {QStringLiteral("formulario"), FFormulario},
       {QStringLiteral("versao"), core::getApplicationVersion({}, false)},
       {QStringLiteral("maquina"), core::getNomeComputador().left(15)},
       {QStringLiteral("ip"), ip()}});
  return int(r.rows.at(0).at(0).toInt64());
}

bool TLog::gravarOcorrencias(db::Connection* conexao) {
  try {
    db::Connection& c = conexao ? *conexao : core::getConnection();
    // Entry and lines under one savepoint: never an entry without its lines.
    const bool propria = !c.InTransaction();
    if (propria) c.BeginTrans();
    try {
      db::Savepoint sp(c);
      const int id = inserirOcorrencia(c, FTabela, fChave);
      for (const TRegistroDetalhe& d : detalhes)
        c.Execute(QStringLiteral("insert into log_detalhes (idLog, campo, valorAntigo, valorNovo) "
                                 "values (:id, :campo, :antigo, :novo)"),
                  {{QStringLiteral("id"), id},
                   {QStringLiteral("campo"), d.campo.left(64)},
                   {QStringLiteral("antigo"), cortar(d.valorAntigo)},
                   {QStringLiteral("novo"), cortar(d.valorNovo)}});
      sp.release();
      if (propria) c.CommitTrans();
    } catch (...) {
      if (propria) c.RollbackTrans();
      throw;
    }
    detalhes.clear();
    return true;
  } catch (...) {
    return false;
  }
}

void TLog::GravaLogComandoSql(const QString& comandoSql, const QString& pNomeTabela) {
  QString sql = comandoSql;
  if (const auto* q = dynamic_cast<const db::Query*>(myQueryLog)) sql = q->SQL();
  inserirOcorrencia(core::getConnection(), pNomeTabela.isEmpty() ? tabelaDoSql(sql) : pNomeTabela,
                    sql.left(255));
}

void TLog::LogBeforePost(db::DataSet& ds) {
  coletados.clear();
  if (antesPost) antesPost(ds);
  if (!FOperacao.trimmed().isEmpty()) return;
  const bool inclusao = ds.State() == db::dsInsert;
  FOperacao = inclusao ? QStringLiteral("INC") : QStringLiteral("ALT");
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const db::Field& f = ds.Fields(i);
    if (f.Calculated() || isBlob(f)) continue;
    if (inclusao) {
      const QString v = texto(f.Value());
      coletados.push_back({f.FieldName(), {}, v.trimmed().isEmpty() ? QString() : v});
      continue;
    }
    const QString antigo = texto(f.OldValue()), novo = texto(f.Value());
    if (antigo == novo && !sempreRegistrado(f.FieldName())) continue;
    coletados.push_back({f.FieldName(), antigo, novo});
  }
}

void TLog::LogAfterPost(db::DataSet& ds) {
  if (depoisPost) depoisPost(ds);
  gerarLog();
}

void TLog::LogBeforeDelete(db::DataSet& ds) {
  coletados.clear();
  if (antesDelete) antesDelete(ds);
  FOperacao = QStringLiteral("EXC");
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const db::Field& f = ds.Fields(i);
    if (!f.Calculated()) coletados.push_back({f.FieldName(), texto(f.Value()), {}});
  }
}

void TLog::LogAfterDelete(db::DataSet& ds) {
  if (depoisDelete) depoisDelete(ds);
  gerarLog();
}

void TLog::gerarLog() {
  db::Connection* c = nullptr;
  try {
    c = &core::getConnection();
  } catch (const core::EConnectionException&) {
    return;  // not connected: nothing to write
  }
  if (FOperacao == u"ALT") {
    // "matricula" and "evento" ride along with a change but are none themselves.
    bool mudou = false;
    for (const Coletado& s : coletados)
      if (!s.campo.trimmed().isEmpty() && s.antigo != s.novo) mudou = true;
    if (!mudou) {
      FOperacao.clear();
      return;
    }
  }
  const QString tabela = getTabela();
  QString chave;
  if (!tabela.isEmpty()) {
    if (FOperacao == u"EXC") {
      chave = coletados.empty() ? QString() : coletados.front().antigo;
    } else if (myQueryLog && myQueryLog->FieldCount() > 0) {
      try {
        chave = texto(myQueryLog->Fields(0).Value());
      } catch (const std::exception&) {
        chave.clear();
      }
    }
  }
  const int id = inserirOcorrencia(*c, tabela, chave);
  auto linha = [&](const QString& campo, const QString& antigo, const QString& novo) {
    c->Execute(QStringLiteral("insert into log_detalhes (idLog, campo, valorAntigo, valorNovo) "
                              "values (:id, :campo, :antigo, :novo)"),
               {{QStringLiteral("id"), id},
                {QStringLiteral("campo"), campo.left(64)},
                {QStringLiteral("antigo"), antigo},
                {QStringLiteral("novo"), novo}});
  };
  bool primeiro = true;
  for (const Coletado& s : coletados) {
    if (s.campo.trimmed().isEmpty()) continue;
    if (FOperacao == u"INC") {
      linha(s.campo, {}, valorGravado(tabela, s.campo, primeiro ? chave : s.novo, true));
    } else if (FOperacao == u"ALT") {
      linha(s.campo, valorGravado(tabela, s.campo, s.antigo, false),
            valorGravado(tabela, s.campo, s.novo, true));
    } else if (FOperacao == u"EXC") {
      linha(s.campo, valorGravado(tabela, s.campo, s.antigo, false), {});
    }
    primeiro = false;
  }
  if (FOperacao == u"INC" || FOperacao == u"ALT") {
    if (myQueryLog && isTabelaHistorica(tabela))
      for (const char* campo : {"hist_mes", "hist_ano", "hist_processo"})
        if (const db::Field* f = myQueryLog->FindField(QString::fromLatin1(campo)))
          linha(QString::fromLatin1(campo), texto(f->Value()), texto(f->Value()));
    FOperacao.clear();
  }
}

}  // namespace kelpo::ui

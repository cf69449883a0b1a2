#include "core/history/AlterarDadosHistoricos.h"

#include "core/base/Contexto.h"
#include "core/base/uExceptions.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/history/uTabelasHistoricas.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

namespace kelpo::core {

namespace {

const QString kTituloProgresso = QStringLiteral("Salvando alteração, aguarde...");

QString comoTexto(const rtl::Variant& v) {
  return v.isNull() ? QString() : v.toString();
}

// The register of a snapshot table: the last catalogue entry that names it
// exactly; empty when it is not a snapshot table.
QString registroDe(const QString& tabelaHistorica) {
  QString registro;
  for (const TTabelaHistoricaNome& t : TABELAS_HISTORICAS())
    if (t.tabelaHistorica == tabelaHistorica) registro = t.tabelaOriginal;
  return registro;
}

bool tipoNumerico(TTipo tipo) {
  return tipo == tcInt || tipo == tcLongInt || tipo == tcAutoInt || tipo == tcAutoLongInt;
}

// Key values travel bound, typed like their columns.
rtl::Variant valorChave(const TCampo& campo, const QString& texto) {
  if (tipoNumerico(campo.getTipo())) {
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok)
      throw EBaseException(
          QStringLiteral("Valor de chave inválido para o campo %1: %2").arg(campo.getNome(), texto));
    return rtl::Variant(int64_t(n));
  }
  return rtl::Variant(texto);
}

}  // namespace

QString tabelaDoSql(const QString& sql) {
  const int de = sql.indexOf(QStringLiteral("from"), 0, Qt::CaseInsensitive);
  if (de < 0) return {};
  const QString resto = sql.mid(de + 5);
  const int fim = resto.indexOf(QRegularExpression(QStringLiteral("[\\s,]")));
  return fim < 0 ? resto : resto.left(fim);
}

std::vector<TCampoAlterado> camposAlterados(const db::DataSet& dataSet) {
  std::vector<TCampoAlterado> r;
  for (int i = 0; i < dataSet.FieldCount(); ++i) {
    const db::Field& f = dataSet.Fields(i);
    if (f.Calculated() || f.DataType() == rtl::Variant::Type::Blob) continue;
    const rtl::Variant antigo = f.OldValue();
    if (comoTexto(antigo) == comoTexto(f.Value())) continue;
    r.push_back({f.FieldName(), f.Value(), antigo});
  }
  return r;
}

TAlterarDadosHistoricos::TAlterarDadosHistoricos(db::DataSet* dataSet, const QString& tabelaInformada,
                                                 const QStringList& chave, const QString& formulario)
    : fFormulario(formulario), fChaveHist(chave), queryAlteracao(dataSet) {
  fTabelaHistorica = tabelaInformada.trimmed();
  if (fTabelaHistorica.isEmpty())
    if (auto* q = dynamic_cast<db::Query*>(dataSet)) fTabelaHistorica = tabelaDoSql(q->SQL());
}

void TAlterarDadosHistoricos::addPeriodoHist(int mes, int ano, const QString& processo) {
  periodosHist.push_back({mes, ano, processo});
}

db::Connection& TAlterarDadosHistoricos::conexao() const {
  if (auto* q = dynamic_cast<db::Query*>(queryAlteracao); q && q->GetConnection()) return *q->GetConnection();
  if (contextoAtual().conexao) return *contextoAtual().conexao;
  throw EConnectionException(QStringLiteral("Sem conexão com o banco de dados."));
}

void TAlterarDadosHistoricos::salvarAlteracoes() {
  // Only a table of the catalogue is ever written: its name comes from the
  // caller or from a statement's text.
  const QString registro = registroDe(fTabelaHistorica);
  if (registro.isEmpty())
    throw EBaseException(QStringLiteral("A tabela \"%1\" não é uma tabela histórica.").arg(fTabelaHistorica));
  const auto dicionario = dicionarioPublicado();
  const TTabela* tabela = dicionario ? dicionario->getTabela(registro) : nullptr;
  if (!tabela) throw EBaseException(QStringLiteral("Tabela não encontrada no dicionário: ") + registro);
  const TCampos chave = tabela->getPrimaryKey(true);
  if (chave.empty() || int(chave.size()) != fChaveHist.size())
    throw EBaseException(QStringLiteral("A chave informada está diferente da chave primária da tabela: ") +
                         registro);

  db::Connection& c = conexao();
  db::Query historico(c);
  QStringList condicoes, campos;
  for (size_t i = 0; i < chave.size(); ++i) {
    const QString p = QStringLiteral("k%1").arg(i);
    condicoes << chave[i]->getNome() + QStringLiteral(" = :") + p;
    campos << chave[i]->getNome();
    historico.Parameters().set(p, valorChave(*chave[i], fChaveHist[int(i)]));
  }
  campos << QStringLiteral("hist_ano") << QStringLiteral("hist_mes") << QStringLiteral("hist_processo");
  historico.SetSQL(QStringLiteral("select * from ") + fTabelaHistorica + QStringLiteral(" where ") +
                   condicoes.join(QStringLiteral(" and ")));
  historico.SetUpdateTable(fTabelaHistorica);
  historico.SetKeyFields(campos.join(QLatin1Char(';')));
  historico.Open();

  const std::vector<TCampoAlterado> alterados = camposAlterados(*queryAlteracao);
  IInteracao* interacao = contextoAtual().interacao;
  c.BeginTrans();
  try {
    int feitos = 0;
    for (const TPeriodoHistorico& p : periodosHist) {
      if (historico.Locate(QStringLiteral("hist_ano;hist_mes;hist_processo"),
                           {rtl::Variant(p.ano), rtl::Variant(p.mes), rtl::Variant(p.processo)})) {
        historico.Edit();
        for (const TCampoAlterado& a : alterados) historico.FieldByName(a.nome).SetValue(a.novoValor);
        historico.Post();
      }
      if (interacao) interacao->progresso(kTituloProgresso, ++feitos, int(periodosHist.size()));
    }
    c.CommitTrans();
  } catch (...) {
    // The failure reaches the caller, who shows it; nothing stays written.
    if (historico.State() != db::dsBrowse) historico.Cancel();
    c.RollbackTrans();
    throw;
  }
}

}  // namespace kelpo::core

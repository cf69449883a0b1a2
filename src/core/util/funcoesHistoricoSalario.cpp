#include "core/util/funcoesHistoricoSalario.h"

#include "core/base/Contexto.h"
#include "platform/db/DataSet.h"

namespace kelpo::core {
namespace {

void copiarRegras(db::DataSet& destino, db::DataSet& regras, const rtl::Variant& idHistorico,
                  const rtl::Variant& codigoTabela) {
  for (regras.First(); !regras.Eof(); regras.Next()) {
    destino.Append();
    for (int i = 0; i < destino.FieldCount(); ++i) {
      db::Field& f = destino.Fields(i);
      const QString nome = f.FieldName();
      if (nome.compare(QLatin1String("idTabelaSalarioHistorico"), Qt::CaseInsensitive) == 0)
        f.SetValue(idHistorico);
      else if (nome.compare(QLatin1String("codSalario"), Qt::CaseInsensitive) == 0)
        f.SetValue(codigoTabela);
      else if (nome.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
        f.SetValue(regras.FieldByName(nome).Value());  // raises for a field the rule lacks
    }
    destino.Post();
  }
}

}  // namespace

void Salvar_Historicos(db::DataSet& historico, db::DataSet& faixasHistorico,
                       db::DataSet& horizontaisHistorico, db::DataSet& verticaisHistorico,
                       db::DataSet& tabela, db::DataSet& faixas, db::DataSet& horizontais,
                       db::DataSet& verticais) {
  if (historico.State() != db::dsInsert) historico.Append();
  for (int i = 0; i < tabela.FieldCount(); ++i) {
    db::Field* destino = historico.FindField(tabela.Fields(i).FieldName());
    if (!destino) continue;
    try {
      destino->SetAsString(tabela.Fields(i).AsString());
    } catch (const std::exception&) {
      // a field that does not take the value is left out
    }
  }
  const IUsuarioLogado* usuario = contextoAtual().usuario;
  historico.FieldByName(QStringLiteral("nomeUsuario")).SetAsString(usuario ? usuario->login() : QString());
  historico.FieldByName(QStringLiteral("tipoAlteracao")).SetAsString(QStringLiteral("C"));
  historico.FieldByName(QStringLiteral("dataAlteracao")).SetAsDateTime(rtl::Now());
  historico.Post();
  const rtl::Variant idHistorico = historico.FieldByName(QStringLiteral("id")).Value();
  const rtl::Variant codigo = historico.FieldByName(QStringLiteral("codigo")).Value();

  for (faixas.First(); !faixas.Eof(); faixas.Next()) {
    faixasHistorico.Append();
    faixasHistorico.FieldByName(QStringLiteral("idTabelaSalarioHistorico")).SetValue(idHistorico);
    faixasHistorico.FieldByName(QStringLiteral("codTabelaSalario"))
        .SetValue(tabela.FieldByName(QStringLiteral("codigo")).Value());
    faixasHistorico.FieldByName(QStringLiteral("ordem"))
        .SetValue(faixas.FieldByName(QStringLiteral("ordem")).Value());
    for (int n = 1; n <= 20; ++n) {
      const QString nome = QStringLiteral("valor_step%1").arg(n);
      const db::Field& valor = faixas.FieldByName(nome);
      db::Field& copia = faixasHistorico.FieldByName(nome);
      if (valor.IsNull())
        copia.Clear();
      else
        copia.SetAsCurrency(valor.AsCurrency());
    }
    faixasHistorico.Post();
  }
  copiarRegras(horizontaisHistorico, horizontais, idHistorico, codigo);
  copiarRegras(verticaisHistorico, verticais, idHistorico, codigo);
}

}  // namespace kelpo::core

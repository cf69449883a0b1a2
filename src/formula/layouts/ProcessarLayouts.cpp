#include "formula/layouts/ProcessarLayouts.h"

#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "formula/layouts/RetornoLayout.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FloatFormat.h"

#include <QSet>

namespace kelpo::formula {

QString textoChave(const rtl::Variant& valor) {
  switch (valor.type()) {
    case rtl::Variant::Type::Integer:
      return QString::number(valor.toInt64());
    case rtl::Variant::Type::Float:
    case rtl::Variant::Type::Currency:
      return valor.toCurrency().toString();
    case rtl::Variant::Type::DateTime:
      return rtl::FormatDateTime(u"dd/mm/yyyy", valor.toDateTime());
    case rtl::Variant::Type::String:
      return valor.toString();
    default:
      return {};
  }
}

TProcessarLayouts::TProcessarLayouts(const QString& codigo, const QString& nome, db::DataSet* ds)
    : codigoLayout(codigo), nomeArquivoTxt(nome), dataSet(ds) {}

TProcessarLayouts::~TProcessarLayouts() = default;

bool TProcessarLayouts::execute() {
  const std::optional<TLayout> exportacao =
      lerLayout(core::getConnection(), codigoLayout, TUsoLayout::Exportacao);
  if (!exportacao) {
    core::mostrarMensagem(QStringLiteral("Layout não encontrado!"), QStringLiteral("Aviso"));
    return false;
  }
  tipoLayout = exportacao->tipo;
  tipoCampo = exportacao->tipoCampo;
  separadorCampos = exportacao->separador;
  tabelaLayout = exportacao->tabela;
  idFiltro = exportacao->idFiltro;
  processarPaiSemFilho = exportacao->processarHeaderSemDetalhe;

  if (tipoLayout != u"E") {
    // The import reads blank decimal digits as 2.
    const std::optional<TLayout> layout =
        lerLayout(core::getConnection(), codigoLayout, TUsoLayout::Importacao);
    TRetornoLayout retorno(dataSet, *layout, nomeArquivoTxt);
    retorno.mostrarCriticas = mostrarCriticas;
    retorno.usarSqlNaInclusao = usarSqlNaInclusao;
    retorno.exibeProgress = exibeProgress;
    const bool ok = retorno.Execute();
    totalRegistrosGerados = retorno.totalRegistrosGerados;
    totalRegistrosRejeitados = retorno.totalRegistrosRejeitados;
    dataSet = retorno.getDataSet();
    if (auto proprio = retorno.tomarDataSetProprio()) dataSetProprio = std::move(proprio);
    logErro.copiar(retorno.getOcorrencias());
    return ok;
  }

  TRemessaLayout remessa(*exportacao, nomeArquivoTxt);
  remessa.mostrarCriticas = mostrarCriticas;
  remessa.checarCriticas = checarCriticas;
  remessa.exibeProgress = exibeProgress;
  remessa.formatoExcel = formatoExcel;
  remessa.SetArrayDataSet(ArrayDataSets);
  remessa.SetArrayTabelas(ArrayTabelas);
  if (!camposChaves.isEmpty()) remessa.putCamposChaves(camposChaves);
  if (fMes > 0 && fAno > 0) remessa.setCompetencia(fMes, fAno);
  const bool ok = remessa.Execute();

  if (!remessa.fValorCamposIgnorados.empty()) fValorCamposIgnorados = remessa.fValorCamposIgnorados;
  if (!remessa.fIgnoradosFormula.empty()) {
    auto textoLinha = [](const std::vector<rtl::Variant>& linha) {
      QString k;
      for (const rtl::Variant& v : linha) k += textoChave(v) + u';';
      return k.toLower();
    };
    QSet<QString> aceitos;
    for (const auto& linha : remessa.fAceitoFormula) aceitos.insert(textoLinha(linha));
    for (const auto& linha : remessa.fIgnoradosFormula)
      if (!aceitos.contains(textoLinha(linha))) fValorCamposIgnorados.push_back(linha);
  }
  logErro.copiar(remessa.getOcorrencias());
  return ok;
}

}  // namespace kelpo::formula

#include "ui/pickers/forms/FrameModelo.h"

#include "core/db/QueryBuilder.h"
#include "platform/db/Query.h"
#include "ui/pickers/forms/FrameSelecaoHierarquica.h"

#include <QVBoxLayout>

namespace kelpo::ui {

TFrameModelo::TFrameModelo(QWidget* parent) : QFrame(parent) {}

void TFrameModelo::setSelecionados(const QStringList* valores) {
  if (valores) fSelecionados = *valores;
}

void TFrameModelo::setSelecionados(const QString& valores) {
  fSelecionados = separarSelecionados(valores);
}

QStringList& TFrameModelo::getSelecionados() {
  return fSelecionados;
}

QString TFrameModelo::getStringSelecionados(const QString& delimitador) {
  return getSelecionados().join(delimitador);
}

void TFrameModelo::setValor(const rtl::Variant& valor, bool codigoHabilitado) {
  fCodigoValor = valor;
  aplicarValorSelecao(fSelecionados, valor.isNull() ? QString() : valor.toString(), codigoHabilitado);
}

TFrameModeloDBPesquisa::TFrameModeloDBPesquisa(QWidget* parent) : TFrameModelo(parent) {}

TFrameModeloDBPesquisa::~TFrameModeloDBPesquisa() = default;

QString TFrameModeloDBPesquisa::getwhere(const QString& alias, const QString& field) {
  setCampoReferencia(field.trimmed().isEmpty() ? fCampoCodigo : field);
  return referenciaColuna(alias, field, fCampoCodigo);
}

QString TFrameModeloDBPesquisa::GetEmptyValue(db::DataSet* ds, const QString& strFieldName) {
  if (!ds || !ds->Active()) return {};
  const db::Field* f = ds->FindField(strFieldName);
  if (!f) return {};
  switch (f->DataType()) {
    case rtl::Variant::Type::Integer:
    case rtl::Variant::Type::Float:
    case rtl::Variant::Type::Currency:
      return QStringLiteral("0");
    default:
      return {};
  }
}

void TFrameModeloDBPesquisa::setConfigFrame(const QString& TituloFrame, const QString& tabela,
                                            const QString& campoCodigo, const QString& campoDescricao,
                                            const rtl::Variant& codigoValor, const QString& formClass_,
                                            TTipoRetorno tipoRetorno, const QString& mask,
                                            const QString& /*codValorUltimo*/) {
  fTituloFrame = TituloFrame;
  setTabela(tabela);
  setMask(mask);
  fCampoCodigo = campoCodigo;
  fCampoDescricao = campoDescricao;
  formClass = formClass_;
  setValor(codigoValor, false);
  setValorHis(codigoValor);
  fTipoRetorno = tipoRetorno;
  if (fBuilder) {
    qrTabelaPesquisa = fBuilder->CreateQuery(true);
  } else {
    core::TQueryBuilder b(tabela, QString(), true);
    b.setOrderBy(campoCodigo);
    qrTabelaPesquisa = b.CreateQuery(true);
  }
}

void TFrameModeloDBPesquisa::setListarInativos(const QString& texto, const QString& campo,
                                               const QString& valorInativo) {
  fTexto = texto;
  fCampo = campo;
  fValorInativo = valorInativo;
}

void TFrameModeloDBPesquisa::aplicarfiltros() {
  if (!qrTabelaPesquisa) return;
  if (!ffiltros.trimmed().isEmpty()) {
    qrTabelaPesquisa->SetFiltered(false);
    qrTabelaPesquisa->SetFilter(ffiltros);
    qrTabelaPesquisa->SetFiltered(true);
  } else if (qrTabelaPesquisa->Filtered()) {
    qrTabelaPesquisa->SetFiltered(false);
  }
}

bool TFrameModeloDBPesquisa::todosSelecionados() {
  return qrTabelaPesquisa && !qrTabelaPesquisa->IsEmpty() &&
         qrTabelaPesquisa->RecordCount() == getSelecionadosCount();
}

void TFrameModeloDBPesquisa::abrirselecao(QStringList& selecionados, const QString& filtro,
                                          const QString& camposadicionais) {
  if (fTituloGridCampoCodigo.isEmpty()) fTituloGridCampoCodigo = fCampoCodigo;
  if (fTituloGridCampoDescricao.isEmpty()) fTituloGridCampoDescricao = fCampoDescricao;
  const QStringList campos{fCampoCodigo, fCampoDescricao};
  const QStringList titulos{fTituloGridCampoCodigo, fTituloGridCampoDescricao};
  if (!fMask.isEmpty())
    abrirformhierarquico(QString(), fTabela, campos, titulos, fMask, selecionados, filtro, camposadicionais,
                         fTexto, fCampo, fValorInativo);
  else
    abrirformselecaolinear(QString(), fTabela, campos, titulos, selecionados, filtro, camposadicionais);
}

QString TFrameModeloDBPesquisa::descCombo() const {
  if (!qrTabelaPesquisa || !qrTabelaPesquisa->Active() || qrTabelaPesquisa->IsEmpty()) return {};
  QString texto = qrTabelaPesquisa->FieldByName(fCampoDescricao).AsString();
  if (!fCamposAdicionais.trimmed().isEmpty())
    for (const QString& c : fCamposAdicionais.split(QLatin1Char(';'), Qt::SkipEmptyParts))
      texto += QStringLiteral(" | ") + qrTabelaPesquisa->FieldByName(c).AsString();
  return texto;
}

}  // namespace kelpo::ui

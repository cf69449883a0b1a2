#include "ui/pickers/forms/FrameIntervaloEntreNiveis.h"

#include "platform/db/Query.h"
#include "platform/widgets/MaskEdit.h"

#include <QCheckBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui {

TFrameIntervaloEntreNiveis::TFrameIntervaloEntreNiveis(QWidget* parent)
    : TFramePesquisaModeloMultiplosCheck(parent) {
  FramePesquisaModeloBase2 = new TFramePesquisaModeloBase(this);
  FramePesquisaModeloBase2->setObjectName(QStringLiteral("FramePesquisaModeloBase2"));
  static_cast<QVBoxLayout*>(layout())->addWidget(FramePesquisaModeloBase2);
}

QString TFrameIntervaloEntreNiveis::valorInicial() {
  const rtl::Variant v = getvalor();
  return v.isNull() ? QString() : v.toString();
}

QString TFrameIntervaloEntreNiveis::valorFinal() {
  const rtl::Variant v = FramePesquisaModeloBase2->getvalor();
  return v.isNull() ? QString() : v.toString();
}

void TFrameIntervaloEntreNiveis::setConfigFrame(const QString& labelTitulo, const QString& tabela,
                                                const QString& campoCodigo, const QString& campoDescricao,
                                                const rtl::Variant& codigoValor, const QString& formClass,
                                                TTipoRetorno tipoRetorno, const QString& mask,
                                                const QString& codValorUltimo) {
  QString inicial = codigoValor.isNull() ? QString() : codigoValor.toString();
  QString final_ = codValorUltimo;
  if (getIntervalo()) {
    const QStringList chaves = getSelecionados();
    inicial = chaves.value(0);
    final_ = chaves.value(1);
  }
  TFramePesquisaModeloMultiplosCheck::setConfigFrame(labelTitulo, tabela, campoCodigo, campoDescricao,
                                                     inicial, formClass, tipoRetorno, mask, codValorUltimo);
  if (getIntervalo()) {
    getSelecionados().clear();
    setValor(inicial, false);
    MudaImagemBotao();
  }
  if (final_.trimmed().isEmpty()) {
    if (!inicial.trimmed().isEmpty() && inicial.trimmed() != QLatin1String("0") && qrTabelaPesquisa &&
        !qrTabelaPesquisa->IsEmpty()) {
      qrTabelaPesquisa->Last();
      final_ = codigoLido(qrTabelaPesquisa->FieldByName(campoCodigo).AsString());
    } else {
      inicial.clear();
      final_.clear();
      clearFrame();
    }
  }
  FramePesquisaModeloBase2->setConfigFrame(QString(), tabela, campoCodigo, campoDescricao, final_, formClass,
                                           tipoRetorno, mask, QString());
  if (final_.isEmpty()) FramePesquisaModeloBase2->clearFrame();
  if (getSelecionadosCount() > 0 || !valorInicial().isEmpty()) setEnableControls();
}

void TFrameIntervaloEntreNiveis::setpreenchercomzeros(bool valor) {
  TFramePesquisaModeloMultiplosCheck::setpreenchercomzeros(valor);
  if (FramePesquisaModeloBase2) FramePesquisaModeloBase2->setpreenchercomzeros(false);
}

void TFrameIntervaloEntreNiveis::setEnableControls() {
  TFramePesquisaModeloMultiplosCheck::setEnableControls();
  if (!FramePesquisaModeloBase2) return;
  FramePesquisaModeloBase2->txtCodigo->setEnabled(getHabilitado());
  FramePesquisaModeloBase2->btnPesquisar->setEnabled(getHabilitado());
}

QString TFrameIntervaloEntreNiveis::gettiposelecao() {
  if (getSelecionadosCount() > 1) return QStringLiteral("M");
  if (getSelecionadosCount() == 1 && !valorFinal().isEmpty()) return QStringLiteral("I");
  return QStringLiteral("U");
}

void TFrameIntervaloEntreNiveis::btnSelecionarVariosClick() {
  const QString fim = FramePesquisaModeloBase2->txtCodigo->Text().trimmed();
  if (!fim.isEmpty() && fim != txtCodigo->Text().trimmed() && !getSelecionados().contains(fim))
    getSelecionados().append(fim);
  TFramePesquisaModeloMultiplosCheck::btnSelecionarVariosClick();
  if (getSelecionadosCount() > 1 || !FramePesquisaModeloBase2->getSelecionados().isEmpty())
    FramePesquisaModeloBase2->clearFrame();
}

QString TFrameIntervaloEntreNiveis::getvalores() {
  QString r = getStringSelecionados();
  const QString fim = FramePesquisaModeloBase2->getStringSelecionados();
  if (!fim.trimmed().isEmpty()) r += QLatin1Char(';') + fim;
  return r;
}

QString TFrameIntervaloEntreNiveis::valorGravado() {
  const QString valores = getvalores();
  if (gettiposelecao() == QLatin1String("M")) return valores;
  if (!valores.contains(QLatin1Char(';'))) return valores + QLatin1Char('-') + valores;
  return QString(valores).replace(QLatin1Char(';'), QLatin1Char('-'));
}

void TFrameIntervaloEntreNiveis::restaurarValorGravado(const QString& salvo) {
  if (!salvo.contains(QLatin1Char(';'))) {
    setintervalo(true);
    const QStringList extremos = salvo.split(QLatin1Char('-'));
    setSelecionados(&extremos);
    return;
  }
  setSelecionados(salvo);
  configurarSelecaoMultipla();
}

void TFrameIntervaloEntreNiveis::getValidacao(QStringList* erro, QStringList* advert,
                                              const QString& mensInicial) {
  if (chkHabilita->isHidden() || !chkHabilita->isChecked()) return;
  auto adicionar = [&](const char* textoErro, const char* textoAdvert) {
    if (erro)
      erro->append(mensInicial + QString::fromUtf8(textoErro));
    else if (advert)
      advert->append(mensInicial + QString::fromUtf8(textoAdvert));
  };
  const QString inicial = valorInicial(), fim = valorFinal();
  if (fim != QLatin1String("0") && !fim.isEmpty()) {
    if (inicial > fim)
      adicionar(": Valor final não pode ser inferior ao inicial", ": Valor final inferior ao inicial");
    else if (inicial == fim)
      adicionar(": Valor final não pode ser igual ao inicial", ": Valor final igual ao inicial");
  }
  if (inicial.isEmpty() && getSelecionadosCount() <= 1)
    adicionar(": Valor inicial deve ser informado", ": Valor inicial não informado");
}

QString TFrameIntervaloEntreNiveis::getwhere(const QString& alias, const QString& field) {
  const QString c = TFrameModeloDBPesquisa::getwhere(alias, field);
  if (getSelecionadosCount() == 0 && txtCodigo->Text().trimmed().isEmpty()) return {};
  if (getSelecionadosCount() >= 2) return condicaoSelecao(c, getSelecionados(), fTipoRetorno);
  const QString inicial = valorInicial();
  if (inicial.isEmpty()) return {};
  const QString fim = valorFinal();
  const bool faixa = !fim.isEmpty();
  switch (fTipoRetorno) {
    case trdata:
      return faixa ? QStringLiteral(" ( ") + c + QStringLiteral(" >= :datainicio  and  ") + c +
                         QStringLiteral(" <=:datafim ) ")
                   : QStringLiteral(" ( ") + c + QStringLiteral(" = :datainicio ) ");
    case trcurrency:
    case trdouble:
      return faixa ? QStringLiteral(" ( ") + c + QStringLiteral(" >= :valorinicio and ") + c +
                         QStringLiteral(" <=:valorfim ) ")
                   : QStringLiteral(" ( ") + c + QStringLiteral(" = :valorinicio ) ");
    default:
      return faixa ? QStringLiteral(" ( ") + c + QStringLiteral(" >= ") +
                         literalChave(inicial, fTipoRetorno) + QStringLiteral(" and ") + c +
                         QStringLiteral(" <= ") + literalChave(fim, fTipoRetorno) + QStringLiteral(" ) ")
                   : QStringLiteral(" ( ") + c + QStringLiteral(" = ") + literalChave(inicial, fTipoRetorno) +
                         QStringLiteral(" ) ");
  }
}

}  // namespace kelpo::ui

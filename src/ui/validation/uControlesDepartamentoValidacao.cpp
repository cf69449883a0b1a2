#include "ui/validation/uControlesDepartamentoValidacao.h"

#include "platform/rtl/StringList.h"
#include "ui/departamento/uControlesDepartamento.h"

namespace kelpo::ui {

namespace {

using departamento::TControlesDepartamento;
using departamento::TResultadoControle;
using departamento::TResultadoControleDepartamento;

TResultadoControleDepartamento doBits(int bits) {
  TResultadoControleDepartamento r;
  for (int n = 0; n < 16; ++n)
    if (bits & (1 << n)) r.incluir(TResultadoControle(n));
  return r;
}

QStringList textos(const rtl::TStringList& lista) {
  QStringList r;
  for (int i = 0; i < lista.Count(); ++i) r << lista.Strings(i);
  return r;
}

// The department controls seen through what the validators ask of them.
class TControlesDepartamentoValidacao : public IControlesDepartamentoValidacao {
 public:
  void setDepartamento(const QString& codigo, const QString& nome) override {
    controles_.setDepartamento(codigo, nome);
  }
  void setCargo(const QString& codigo, const QString& nome) override { controles_.setCargo(codigo, nome); }
  void refresh() override { controles_.refresh(); }
  int validarCargoDepartamento() override { return controles_.validarCargoDepartamento().bits(); }
  int validarVagasDepartamento(const QString& modo, const QString& tipoPessoa, int& ocupadas,
                               int& vagas) override {
    return controles_.validarVagasDepartamento(modo, tipoPessoa, vagas, ocupadas).bits();
  }
  int validarSalarioCargoDepartamento(double& salario) override {
    rtl::Currency valor = rtl::Currency::fromDouble(salario);
    const int r = controles_.validarSalarioCargoDepartamento(valor).bits();
    salario = valor.toDouble();
    return r;
  }
  void putResultadosTratados(QStringList& erros, QStringList& advertencias, double valorLimite,
                             double valorEvento, const QString& evento, int ocupadas, int vagas,
                             double salario, int resultado) override {
    rtl::TStringList e, a;
    controles_.putResultadosTratados(e, a, doBits(resultado), rtl::Currency::fromDouble(salario), vagas,
                                     ocupadas, evento, rtl::Currency::fromDouble(valorEvento),
                                     rtl::Currency::fromDouble(valorLimite));
    erros += textos(e);
    advertencias += textos(a);
  }

 private:
  TControlesDepartamento controles_;
};

}  // namespace

void registrarControlesDepartamentoPadrao() {
  registrarControlesDepartamento([] { return std::make_unique<TControlesDepartamentoValidacao>(); });
}

}  // namespace kelpo::ui

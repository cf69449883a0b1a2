// What the worker validators ask of the department controls (positions per
// department, vacancies, salary limits). The controls live with the
// department screens and are handed to the validators through a factory set
// at start-up; with none set, the validators skip these checks.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kelpo::ui {

class IControlesDepartamentoValidacao {
 public:
  virtual ~IControlesDepartamentoValidacao() = default;
  virtual void setDepartamento(const QString& codigo, const QString& nome) = 0;
  virtual void setCargo(const QString& codigo, const QString& nome) = 0;
  virtual void refresh() = 0;
  // Result bits of each check.
  virtual int validarCargoDepartamento() = 0;
  virtual int validarVagasDepartamento(const QString& modo, const QString& tipoPessoa, int& ocupadas,
                                       int& vagas) = 0;
  virtual int validarSalarioCargoDepartamento(double& salario) = 0;
  // One line per set bit, as errors and warnings.
  virtual void putResultadosTratados(QStringList& erros, QStringList& advertencias, double valorLimite,
                                     double valorEvento, const QString& evento, int ocupadas, int vagas,
                                     double salario, int resultado) = 0;
};

using TFabricaControlesDepartamento = std::function<std::unique_ptr<IControlesDepartamentoValidacao>()>;

// Set once at start-up; an empty function turns the checks off.
void registrarControlesDepartamento(TFabricaControlesDepartamento fabrica);
std::unique_ptr<IControlesDepartamentoValidacao> criarControlesDepartamento();

}  // namespace kelpo::ui

namespace kelpo::ui {

// Sets the department screens' own controls as the validators' controls;
// the desktop calls it at start-up.
void registrarControlesDepartamentoPadrao();

}  // namespace kelpo::ui

#pragma once

class RuntimeError;

// Tells the user about a failure the program cannot go on from. The program
// ends once the report has been dismissed.
class RuntimeErrorReport {
public:
    virtual ~RuntimeErrorReport() = default;
    virtual void show(const RuntimeError &error) = 0;
};

// The platform's report: one message box titled with the application title.
class MessageBoxErrorReport : public RuntimeErrorReport {
public:
    void show(const RuntimeError &error) override;
};
